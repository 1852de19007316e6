#!/usr/bin/env python3
"""Independent re-computation of the engine's random streams and move choice.

Written from the algorithm's description, not from the C++ code, to give the
engine tests expected values that the C++ code did not produce itself.
Prints the tables that tests/engine/EngineReferenceTest.cpp holds.
"""
import math

M32 = 0xFFFFFFFF


class Bsd:
    def __init__(self, seed):
        self.r = [seed & M32]
        for i in range(1, 31):
            self.r.append((1103515245 * self.r[i - 1] + 12345) & M32)
        self.front, self.rear = 3, 0
        for _ in range(310):
            self.next()

    def next(self):
        self.r[self.front] = (self.r[self.front] + self.r[self.rear]) & M32
        out = self.r[self.front] >> 1
        self.front = (self.front + 1) % 31
        self.rear = (self.rear + 1) % 31
        return out


class Engine:
    def __init__(self, seed):
        bsd = Bsd(seed)
        self.t = [bsd.next() for _ in range(250)]
        self.i1, self.i2 = 250, 147
        self.cached = None

    def word(self):
        self.i1 -= 1
        if self.i1 < 0:
            self.i1 = 249
        self.i2 -= 1
        if self.i2 < 0:
            self.i2 = 249
        w = self.t[self.i1] ^ self.t[self.i2]
        self.t[self.i1] = w
        return w

    def u(self):
        return self.word() * 2.0 ** -31

    def g(self):
        if self.cached is not None:
            v, self.cached = self.cached, None
            return v
        while True:
            a = 2.0 * self.u() - 1.0
            b = 2.0 * self.u() - 1.0
            q = a * a + b * b
            if 0.0 < q < 1.0:
                break
        f = math.sqrt(-2.0 * math.log(q) / q)
        self.cached = b * f
        return a * f


def rem(value, n):
    """trunc(value) rem n, the remainder taking the sign of the dividend as in C."""
    t = int(value)  # int() truncates toward zero
    r = abs(t) % n
    return -r if t < 0 else r


def next_move(e, n, board, px, py):
    tries = 0
    nd = float(n)
    x, y = px, py
    while True:
        if e.u() < 0.95:
            x = rem(10.0 * nd + 0.08 * nd * e.g() + px, n)
            y = rem(10.0 * nd + 0.08 * nd * e.g() + py, n)
        else:
            x = rem(10.0 * nd + (0.5 + 0.7 * e.g()) * nd, n)
            y = rem(10.0 * nd + (0.5 + 0.7 * e.g()) * nd, n)

        def push(c):
            return rem(10.0 * nd + 0.15 * nd * e.g() + c, n)

        cs = []
        for c in (x, y):
            if n >= 13:
                if c <= 1 or c >= n - 2:
                    c = push(c)
                    if c <= 0 or c >= n - 1:
                        c = push(c)
            elif c <= 0 or c >= n - 1:
                c = push(c)
            cs.append(c)
        x, y = cs
        if x <= 0 or x >= n - 1:
            x = int(e.u() * n)
        if y <= 0 or y >= n - 1:
            y = int(e.u() * n)
        tries += 1
        if tries > 100:
            return None
        if board[x][y] != 0:
            continue
        s = (board[max(x - 1, 0)][y] + board[min(x + 1, n - 1)][y]
             + board[x][max(y - 1, 0)] + board[x][min(y + 1, n - 1)])
        if -2 <= s <= 2:
            return x, y


def game(seed, n, px, py, moves):
    """Chained calls: each answer is placed (Black first) and passed back."""
    e = Engine(seed)
    board = [[0] * n for _ in range(n)]
    colour = 1
    out = []
    for _ in range(moves):
        mv = next_move(e, n, board, px, py)
        if mv is None:
            out.append((-1, -1))
            break
        px, py = mv
        board[px][py] = colour
        colour = -colour
        out.append(mv)
    return out


if __name__ == "__main__":
    b = Bsd(1)
    print("bsd seed 1:", [b.next() for _ in range(5)])
    e = Engine(1)
    print("words seed 1:", [e.word() for _ in range(5)])
    for seed, n, px, py, count in ((20240601, 19, 3, 3, 40), (7, 9, 4, 4, 30)):
        moves = game(seed, n, px, py, count)
        print(f"game seed {seed} size {n} from ({px},{py}):")
        print(", ".join(f"{{{x}, {y}}}" for x, y in moves))
