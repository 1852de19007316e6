// Steps through the game a Kelvara page carries. The page holds the game as
// JSON in the element "game-data": the board size and star points, the
// stones of the start position, one step per move (a stone with the stones
// it captured, a point the game's file empties, or a pass) and the comment
// shown at each step. A stone goes on its point whatever stood there. Each point of
// the board is an element with data-x, data-y and data-stone ("black",
// "white" or "empty"); the address "#move=N" opens the page at move N.
(function () {
    "use strict";

    var game = JSON.parse(document.getElementById("game-data").textContent);
    var board = document.getElementById("board");
    var slider = document.getElementById("slider");
    var status = document.getElementById("status");
    var prisoners = document.getElementById("prisoners");
    var comment = document.getElementById("comment");
    var size = game.size;
    var points = [];
    var shown = -1;

    var letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

    function edgeName(x, y) {
        var name = (y === 0 ? "n" : y === size - 1 ? "s" : "") +
            (x === 0 ? "w" : x === size - 1 ? "e" : "");
        return name === "" ? "point" : "point-" + name;
    }

    function isStar(x, y) {
        return game.stars.some(function (p) { return p[0] === x && p[1] === y; });
    }

    function label(text) {
        var cell = document.createElement("div");
        cell.className = "label";
        cell.textContent = text;
        return cell;
    }

    function buildBoard() {
        board.style.gridTemplateColumns = "repeat(" + (size + 2) + ", var(--cell))";
        var x, y;
        for (y = -1; y <= size; ++y) {
            points.push([]);
            for (x = -1; x <= size; ++x) {
                if (y < 0 || y === size) {
                    board.appendChild(label(x < 0 || x === size ? "" : letters.charAt(x)));
                } else if (x < 0 || x === size) {
                    board.appendChild(label(String(size - y)));
                } else {
                    var point = document.createElement("div");
                    point.className = "point";
                    var image = isStar(x, y) && edgeName(x, y) === "point" ? "star" : edgeName(x, y);
                    point.style.backgroundImage = "url('g/" + image + ".svg')";
                    point.dataset.x = x;
                    point.dataset.y = y;
                    point.dataset.stone = "empty";
                    point.title = letters.charAt(x) + (size - y);
                    board.appendChild(point);
                    points[y + 1][x] = point;
                }
            }
        }
    }

    function pointAt(x, y) {
        return points[y + 1][x];
    }

    function colourName(colour) {
        return colour === "black" ? "Black" : "White";
    }

    function stepText(move) {
        if (move.removal)
            return letters.charAt(move.x) + (size - move.y) + " emptied";
        return colourName(move.colour) +
            (move.pass ? " passes" : " " + letters.charAt(move.x) + (size - move.y));
    }

    // The position after move n, worked out again from the start position.
    function show(n) {
        n = Math.max(0, Math.min(game.moves.length, n));
        if (n === shown)
            return;
        shown = n;
        var stones = [];
        var x, y;
        for (y = 0; y < size; ++y)
            stones.push(new Array(size).fill("empty"));
        game.setup.forEach(function (s) { stones[s.y][s.x] = s.colour; });
        var taken = { black: 0, white: 0 };
        var i;
        for (i = 0; i < n; ++i) {
            var move = game.moves[i];
            if (move.pass)
                continue;
            if (move.removal) {
                stones[move.y][move.x] = "empty";
                continue;
            }
            stones[move.y][move.x] = move.colour;
            move.captures.forEach(function (p) { stones[p[1]][p[0]] = "empty"; });
            taken[move.colour] += move.captures.length;
        }
        for (y = 0; y < size; ++y) {
            for (x = 0; x < size; ++x) {
                var point = pointAt(x, y);
                point.dataset.stone = stones[y][x];
                delete point.dataset.last;
            }
        }
        var last = n > 0 ? game.moves[n - 1] : null;
        if (last && !last.pass && !last.removal)
            pointAt(last.x, last.y).dataset.last = "true";

        slider.value = n;
        status.textContent = n === 0 ? "Start of the game, " + game.moves.length + " moves"
            : "Move " + n + " of " + game.moves.length + ": " + stepText(last);
        prisoners.textContent = "Prisoners taken: by Black " + taken.black + ", by White " + taken.white;
        comment.textContent = game.comments[n];
        comment.hidden = game.comments[n] === "";
        try {
            history.replaceState(null, "", "#move=" + n);
        } catch (e) {
            // Some browsers keep the address of a local file as it is.
        }
    }

    function moveInAddress() {
        var found = /move=(\d+)/.exec(location.hash);
        return found ? parseInt(found[1], 10) : 0;
    }

    buildBoard();
    slider.max = game.moves.length;
    document.getElementById("first").onclick = function () { show(0); };
    document.getElementById("back").onclick = function () { show(shown - 1); };
    document.getElementById("forward").onclick = function () { show(shown + 1); };
    document.getElementById("last").onclick = function () { show(game.moves.length); };
    slider.oninput = function () { show(parseInt(slider.value, 10)); };
    document.addEventListener("keydown", function (event) {
        // The slider steps with the arrow keys by itself; keys held with
        // Alt, Ctrl or Meta are the browser's (Alt+Left goes back a page).
        if (event.target === slider || event.altKey || event.ctrlKey || event.metaKey)
            return;
        if (event.key === "ArrowLeft")
            show(shown - 1);
        else if (event.key === "ArrowRight")
            show(shown + 1);
        else if (event.key === "Home")
            show(0);
        else if (event.key === "End")
            show(game.moves.length);
        else
            return;
        event.preventDefault();
    });
    window.addEventListener("hashchange", function () { show(moveInAddress()); });
    show(moveInAddress());
})();
