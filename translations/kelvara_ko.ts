<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvara</source>
        <translation>Kelvara 정보</translation>
    </message>
    <message>
        <source>Kelvara Version 1.0</source>
        <translation>Kelvara 버전 1.0</translation>
    </message>
</context>
<context>
    <name>CAutoUpdateDlg</name>
    <message>
        <source>Send this command</source>
        <translation>이 명령 보내기</translation>
    </message>
    <message>
        <source>Kelvara AutoUpdate Command</source>
        <translation>Kelvara 자동 명령</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Please enter a number between 0 and %1.</source>
        <translation>0부터 %1 사이의 수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Match title (White vs Black)</source>
        <translation>대국 제목 (백 대 흑)</translation>
    </message>
    <message>
        <source>White&apos;s remaining time</source>
        <translation>백의 남은 시간</translation>
    </message>
    <message>
        <source>Black&apos;s remaining time</source>
        <translation>흑의 남은 시간</translation>
    </message>
    <message>
        <source>W Time: </source>
        <translation>백 시간: </translation>
    </message>
    <message>
        <source>B Time: </source>
        <translation>흑 시간: </translation>
    </message>
    <message>
        <source>Needs argument</source>
        <translation>인수가 필요합니다</translation>
    </message>
    <message>
        <source>thinking…</source>
        <translation>생각 중…</translation>
    </message>
</context>
<context>
    <name>CBordView</name>
    <message>
        <source>&amp;Clear Kibitz Window</source>
        <translation>훈수 창 지우기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CChannelDlg</name>
    <message>
        <source>Kelvara Change Channel Dialog</source>
        <translation>Kelvara 채널 바꾸기</translation>
    </message>
    <message>
        <source>Set this channel as default</source>
        <translation>이 채널을 기본으로</translation>
    </message>
    <message>
        <source>Change channel to</source>
        <translation>바꿀 채널</translation>
    </message>
</context>
<context>
    <name>CChatDlg</name>
    <message>
        <source>Kelvara Chatting Dialog</source>
        <translation>Kelvara 대화</translation>
    </message>
    <message>
        <source>Player, channel or game number</source>
        <translation>기사, 채널 또는 대국 번호</translation>
    </message>
    <message>
        <source>Enter sends; Ctrl+Enter starts a new line</source>
        <translation>Enter는 보내기, Ctrl+Enter는 줄 바꿈</translation>
    </message>
    <message>
        <source>Stock phrases</source>
        <translation>상용구</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCmdView</name>
    <message>
        <source>&amp;Clear Command Window</source>
        <translation>명령 창 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>In this pre-release version of Kelvara, aliases are always disabled</source>
        <translation>이 시험판 Kelvara에서는 별칭을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CCommandDlg</name>
    <message>
        <source>Kelvara Command Dialog</source>
        <translation>Kelvara 명령</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>Board Size</source>
        <translation>바둑판 크기</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>기본 시간</translation>
    </message>
    <message>
        <source>Byo-yomi Time</source>
        <translation>초읽기 시간</translation>
    </message>
    <message>
        <source>Byo-yomi Stones</source>
        <translation>초읽기 수</translation>
    </message>
    <message>
        <source>Kelvara Defaults Dialog</source>
        <translation>Kelvara 대국 기본값</translation>
    </message>
    <message>
        <source>My Color</source>
        <translation>내 돌</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1부터 %2 사이의 정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CDspView</name>
    <message>
        <source>WHO</source>
        <translation>접속자</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>대국</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>STORED</source>
        <translation>저장 기보</translation>
    </message>
</context>
<context>
    <name>CFullScreenDlg</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Full screen option is not supported on vertical monitors</source>
        <translation>세로 모니터에서는 전체 화면을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Handi: %1</source>
        <translation>치석: %1</translation>
    </message>
    <message>
        <source>Komi: %1</source>
        <translation>덤: %1</translation>
    </message>
    <message>
        <source>W Dead: %1</source>
        <translation>백 사석: %1</translation>
    </message>
    <message>
        <source>B Dead: %1</source>
        <translation>흑 사석: %1</translation>
    </message>
</context>
<context>
    <name>CGamesDlg</name>
    <message>
        <source>&amp;Ob/Unob</source>
        <translation>관전/해제(&amp;O)</translation>
    </message>
    <message>
        <source>U&amp;noberve</source>
        <translation>관전 끝내기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Observe</source>
        <translation>관전(&amp;O)</translation>
    </message>
    <message>
        <source>O&amp;bservers</source>
        <translation>관전자(&amp;B)</translation>
    </message>
    <message>
        <source>Stats White</source>
        <translation>백 기사 정보</translation>
    </message>
    <message>
        <source>Stats Black</source>
        <translation>흑 기사 정보</translation>
    </message>
    <message>
        <source>Result White</source>
        <translation>백 대국 결과</translation>
    </message>
    <message>
        <source>Result Black</source>
        <translation>흑 대국 결과</translation>
    </message>
    <message>
        <source>Trail White</source>
        <translation>백 따라가기</translation>
    </message>
    <message>
        <source>Trail Black</source>
        <translation>흑 따라가기</translation>
    </message>
    <message>
        <source>Up&amp;date</source>
        <translation>새로 고침(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvara Help</source>
        <translation>Kelvara 도움말</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>처음(&amp;H)</translation>
    </message>
    <message>
        <source>Kelvara Help - %1</source>
        <translation>Kelvara 도움말 - %1</translation>
    </message>
</context>
<context>
    <name>CKelApp</name>
    <message>
        <source>A game record file to open.</source>
        <translation>열 기보 파일.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Smart Game File (*.sgf)</source>
        <translation>SGF 기보 파일 (*.sgf)</translation>
    </message>
</context>
<context>
    <name>CKelDoc</name>
    <message>
        <source>Socket creation failed</source>
        <translation>소켓을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Connection failed
Retry?</source>
        <translation>연결하지 못했습니다
다시 시도할까요?</translation>
    </message>
    <message>
        <source>Disconnect?</source>
        <translation>연결을 끊을까요?</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Too many commands are waiting to be sent; the newest were dropped.</source>
        <translation>보낼 명령이 너무 많이 밀려 있어 가장 최근 명령들은 버렸습니다.</translation>
    </message>
    <message>
        <source>[The server started a telnet negotiation and did not end it; the %1 bytes after its start are not shown.]</source>
        <translation>[서버가 텔넷 협상을 시작하고 끝내지 않았습니다. 그 뒤 %1바이트는 보여 주지 않습니다.]</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>19L</source>
        <translation>19L</translation>
    </message>
    <message>
        <source>9L</source>
        <translation>9L</translation>
    </message>
    <message>
        <source>Rank Info</source>
        <translation>기력 정보</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>아이디: </translation>
    </message>
    <message>
        <source>Login succeeded</source>
        <translation>로그인했습니다</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>로그인하지 못했습니다</translation>
    </message>
    <message>
        <source>The server has sent nothing for %1 seconds; the log-in is given up.</source>
        <translation>서버가 %1초 동안 아무것도 보내지 않아 로그인을 그만둡니다.</translation>
    </message>
    <message>
        <source>[The server sent a line longer than %1 bytes; the rest of it is not shown.]</source>
        <translation>[서버가 %1바이트보다 긴 줄을 보냈습니다. 나머지는 보여 주지 않습니다.]</translation>
    </message>
    <message>
        <source>[Kelvara auto-command]</source>
        <translation>[Kelvara 자동 명령]</translation>
    </message>
</context>
<context>
    <name>CKelView</name>
    <message>
        <source>&amp;Tell</source>
        <translation>귓속말(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>대국 신청(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>기사 정보(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>대국 결과(&amp;R)</translation>
    </message>
    <message>
        <source>Store&amp;d</source>
        <translation>저장 기보(&amp;D)</translation>
    </message>
    <message>
        <source>Terminal Font</source>
        <translation>터미널 글꼴</translation>
    </message>
    <message>
        <source>&amp;Clear Terminal Window</source>
        <translation>터미널 창 지우기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CLocalPlayDlg</name>
    <message>
        <source>Kelvara Local Play Setup</source>
        <translation>Kelvara 컴퓨터 대국 설정</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <translation>대국 설정</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>컴퓨터 기력</translation>
    </message>
    <message>
        <source>Kyu</source>
        <translation>급</translation>
    </message>
    <message>
        <source>Average Time per Move</source>
        <translation>한 수 평균 시간</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>My Color</source>
        <translation>내 돌</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>바둑판 크기</translation>
    </message>
    <message>
        <source>Handicap</source>
        <translation>접바둑</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>덤</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>상대</translation>
    </message>
    <message>
        <source>GTP engine</source>
        <translation>GTP 엔진</translation>
    </message>
    <message>
        <source>Engine Command Line</source>
        <translation>엔진 명령줄</translation>
    </message>
    <message>
        <source>Engine Level</source>
        <translation>엔진 수준</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Kelvara Login Dialog</source>
        <translation>Kelvara 로그인</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>계정 이름:</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>아이디</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Last Login:</source>
        <translation>마지막 로그인:</translation>
    </message>
    <message>
        <source>Login as guest</source>
        <translation>손님으로 로그인</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Login on Startup</source>
        <translation>시작할 때 로그인</translation>
    </message>
    <message>
        <source>No secret service can be reached: saved passwords are kept for this run only.</source>
        <translation>비밀 저장소(secret service)에 연결할 수 없어 저장한 비밀번호는 이번 실행 동안만 유지됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Please Specify Account Name!</source>
        <translation>계정 이름을 입력하십시오!</translation>
    </message>
    <message>
        <source>Hostname Required!</source>
        <translation>호스트 이름이 필요합니다!</translation>
    </message>
    <message>
        <source>Port Number Required!</source>
        <translation>포트 번호가 필요합니다!</translation>
    </message>
    <message>
        <source>Username Required!</source>
        <translation>아이디가 필요합니다!</translation>
    </message>
    <message>
        <source>Please Select the Account Name You&apos;d Like to Delete!</source>
        <translation>삭제할 계정 이름을 고르십시오!</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>비밀번호가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Lists</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>바둑판</translation>
    </message>
    <message>
        <source>&amp;Clear Window</source>
        <translation>창 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>접속(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>접속 끊기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Local Play</source>
        <translation>컴퓨터와 대국(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;New Board	Ctrl+N</source>
        <translation>새 바둑판(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open File...	Ctrl+O</source>
        <translation>파일 열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As &amp;HTML...</source>
        <translation>HTML로 저장(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>인쇄(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>인쇄 미리 보기(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>인쇄 설정(&amp;R)...</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>보내기(&amp;D)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>Standard &amp;Toolbar</source>
        <translation>표준 도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Board Toolbar</source>
        <translation>바둑판 도구 모음(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Option Toolbar</source>
        <translation>옵션 도구 모음(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Command Toolbar</source>
        <translation>명령 도구 모음(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;hat Toolbar</source>
        <translation>대화 도구 모음(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Match Toolbar</source>
        <translation>대국 도구 모음(&amp;M)</translation>
    </message>
    <message>
        <source>Match &amp;Infobar</source>
        <translation>대국 정보 막대(&amp;I)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>My &amp;Stats</source>
        <translation>내 기사 정보(&amp;S)</translation>
    </message>
    <message>
        <source>My &amp;Result</source>
        <translation>내 대국 결과(&amp;R)</translation>
    </message>
    <message>
        <source>My Store&amp;d Games</source>
        <translation>내 저장 기보(&amp;D)</translation>
    </message>
    <message>
        <source>My &amp;Match Record</source>
        <translation>내 대국 전적(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Uptime</source>
        <translation>서버 가동 시간(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Notify List</source>
        <translation>알림 목록(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Probability...</source>
        <translation>승률(&amp;P)...</translation>
    </message>
    <message>
        <source>Re&amp;fresh Board</source>
        <translation>바둑판 새로 고침(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recycle Board</source>
        <translation>바둑판 비우기(&amp;R)</translation>
    </message>
    <message>
        <source>Sl&amp;ave Board</source>
        <translation>보조 바둑판(&amp;A)</translation>
    </message>
    <message>
        <source>Fu&amp;ll Screen</source>
        <translation>전체 화면(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>명령(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stats...</source>
        <translation>기사 정보(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Who	Ctrl+W</source>
        <translation>접속자(&amp;W)	Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;User	Ctrl+U</source>
        <translation>사용자(&amp;U)	Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Games	Ctrl+G</source>
        <translation>대국 목록(&amp;G)	Ctrl+G</translation>
    </message>
    <message>
        <source>&amp;Result...</source>
        <translation>대국 결과(&amp;R)...</translation>
    </message>
    <message>
        <source>Store&amp;d...</source>
        <translation>저장 기보(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Trail...</source>
        <translation>따라가기(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Observe...</source>
        <translation>관전(&amp;O)...</translation>
    </message>
    <message>
        <source>U&amp;nobserve</source>
        <translation>관전 끝내기(&amp;N)</translation>
    </message>
    <message>
        <source>O&amp;bservers</source>
        <translation>관전자(&amp;B)</translation>
    </message>
    <message>
        <source>Selected &amp;Players</source>
        <translation>선택한 기사(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Indexed Games</source>
        <translation>색인 대국(&amp;I)</translation>
    </message>
    <message>
        <source>Re&amp;quest</source>
        <translation>기보 요청(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>대국 신청(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Match...	Ctrl+M</source>
        <translation>대국 신청(&amp;M)...	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Adjourn	Ctrl+A</source>
        <translation>대국 중단(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Resign	Ctrl+R</source>
        <translation>기권(&amp;R)	Ctrl+R</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>설정(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Komi</source>
        <translation>덤(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Handicap</source>
        <translation>접바둑 치석(&amp;H)</translation>
    </message>
    <message>
        <source>Play &amp;Sealed Move</source>
        <translation>봉수 두기(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;ommand</source>
        <translation>명령(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>무르기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>한 수 쉼(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>계가 완료(&amp;D)</translation>
    </message>
    <message>
        <source>Add&amp;time</source>
        <translation>시간 추가(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;core</source>
        <translation>계가(&amp;C)</translation>
    </message>
    <message>
        <source>Mo&amp;ve</source>
        <translation>수 이동(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Previous	Ctrl+&lt;-</source>
        <translation>이전 수(&amp;P)	Ctrl+&lt;-</translation>
    </message>
    <message>
        <source>&amp;Next	Ctrl+-&gt;</source>
        <translation>다음 수(&amp;N)	Ctrl+-&gt;</translation>
    </message>
    <message>
        <source>To &amp;Beginning</source>
        <translation>처음으로(&amp;B)</translation>
    </message>
    <message>
        <source>To &amp;End</source>
        <translation>끝으로(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Auto Forward	Ctrl+F</source>
        <translation>자동 진행(&amp;A)	Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Continuous Play</source>
        <translation>연속 재생(&amp;C)</translation>
    </message>
    <message>
        <source>Loo&amp;k...</source>
        <translation>기보 보기(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>대국 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>저장 대국 삭제(&amp;D)...</translation>
    </message>
    <message>
        <source>SGF &amp;File...</source>
        <translation>SGF 파일(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Teach...</source>
        <translation>지도 대국(&amp;T)...</translation>
    </message>
    <message>
        <source>Ch&amp;at</source>
        <translation>대화(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;hout</source>
        <translation>외치기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tell...	Ctrl+T</source>
        <translation>귓속말(&amp;T)...	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Beep...</source>
        <translation>호출(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>대국자에게 말하기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Kibitz...	Ctrl+K</source>
        <translation>훈수(&amp;K)...	Ctrl+K</translation>
    </message>
    <message>
        <source>&amp;Chatter...</source>
        <translation>잡담(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;List Channels</source>
        <translation>채널 목록(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Yell...	Ctrl+Y</source>
        <translation>채널 대화(&amp;Y)...	Ctrl+Y</translation>
    </message>
    <message>
        <source>Chan&amp;ge Channel...</source>
        <translation>채널 바꾸기(&amp;G)...</translation>
    </message>
    <message>
        <source>Lea&amp;ve Channel</source>
        <translation>채널 나가기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Message...</source>
        <translation>쪽지(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>자기 소개(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Defaults...</source>
        <translation>대국 기본값(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Toggle</source>
        <translation>켜기/끄기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>조용히(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Shout</source>
        <translation>외치기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Kibitz</source>
        <translation>훈수(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Chatter</source>
        <translation>잡담(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>대국 신청 받기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Looking</source>
        <translation>대국 상대 찾는 중(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Automail</source>
        <translation>기보 자동 메일(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Bell</source>
        <translation>알림음(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Miscellaneous</source>
        <translation>기타(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>서버 언어(&amp;L)...</translation>
    </message>
    <message>
        <source>Alia&amp;s...</source>
        <translation>별칭(&amp;S)...</translation>
    </message>
    <message>
        <source>Terminal &amp;Font...</source>
        <translation>터미널 글꼴(&amp;F)...</translation>
    </message>
    <message>
        <source>Sou&amp;nd Option</source>
        <translation>소리(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Warning Sound</source>
        <translation>경고음(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Stone Sound</source>
        <translation>착수음(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Board Setup</source>
        <translation>바둑판 설정(&amp;B)</translation>
    </message>
    <message>
        <source>Use Bitmap &amp;Stone</source>
        <translation>그림 바둑돌 쓰기(&amp;S)</translation>
    </message>
    <message>
        <source>Use Bitmap &amp;Board</source>
        <translation>나뭇결 바둑판 쓰기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Change Board Color...</source>
        <translation>바둑판 색 바꾸기(&amp;C)...</translation>
    </message>
    <message>
        <source>Set As &amp;Default Color</source>
        <translation>기본 색으로 정하기(&amp;D)</translation>
    </message>
    <message>
        <source>Board &amp;Layout...</source>
        <translation>바둑판 배치(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Keep Alive</source>
        <translation>접속 유지(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Auto Alert</source>
        <translation>자동 알림(&amp;A)</translation>
    </message>
    <message>
        <source>Auto U&amp;pdate</source>
        <translation>자동 갱신(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Who All Open</source>
        <translation>대국 가능한 접속자(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;User List</source>
        <translation>사용자 목록(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Game List</source>
        <translation>대국 목록(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Command...</source>
        <translation>명령(&amp;C)...</translation>
    </message>
    <message>
        <source>Auto &amp;Response</source>
        <translation>자동 응답(&amp;R)</translation>
    </message>
    <message>
        <source>Toggle &amp;Auto-Reply</source>
        <translation>자동 응답 켜기/끄기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>설정(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Smart Game Option</source>
        <translation>스마트 대국 옵션(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Computer Kibitz</source>
        <translation>컴퓨터 훈수(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Automatic Pilot</source>
        <translation>자동 대국(&amp;A)</translation>
    </message>
    <message>
        <source>Main Set&amp;up...</source>
        <translation>전체 설정(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help Home Page</source>
        <translation>도움말 첫 페이지(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;User&apos;s Guide</source>
        <translation>사용 설명서(&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;lease Note</source>
        <translation>릴리스 노트(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;IGS Help</source>
        <translation>IGS 도움말(&amp;I)</translation>
    </message>
    <message>
        <source>T&amp;ranslate...</source>
        <translation>번역(&amp;R)...</translation>
    </message>
    <message>
        <source>IGS &amp;Etiquette</source>
        <translation>IGS 예절(&amp;E)</translation>
    </message>
    <message>
        <source>Go &amp;Tutorial</source>
        <translation>바둑 입문(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Joseki Wizard</source>
        <translation>정석 마법사(&amp;J)</translation>
    </message>
    <message>
        <source>Go on the &amp;Web</source>
        <translation>웹의 바둑(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Kelvara Home Page</source>
        <translation>Kelvara 홈페이지(&amp;K)</translation>
    </message>
    <message>
        <source>Go &amp;Servers</source>
        <translation>바둑 서버(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;IGS Home</source>
        <translation>IGS 홈페이지(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;NNGS Home</source>
        <translation>NNGS 홈페이지(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;WING Home</source>
        <translation>WING 홈페이지(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;LGS Home</source>
        <translation>LGS 홈페이지(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;CWS Home</source>
        <translation>CWS 홈페이지(&amp;C)</translation>
    </message>
    <message>
        <source>Go &amp;Resources</source>
        <translation>바둑 자료(&amp;R)</translation>
    </message>
    <message>
        <source>Go Page 01</source>
        <translation>바둑 페이지 01</translation>
    </message>
    <message>
        <source>Go Page 02</source>
        <translation>바둑 페이지 02</translation>
    </message>
    <message>
        <source>Go Page 03</source>
        <translation>바둑 페이지 03</translation>
    </message>
    <message>
        <source>Go Page 04</source>
        <translation>바둑 페이지 04</translation>
    </message>
    <message>
        <source>Go Page 05</source>
        <translation>바둑 페이지 05</translation>
    </message>
    <message>
        <source>&amp;Customize...</source>
        <translation>사용자 설정(&amp;C)...</translation>
    </message>
    <message>
        <source>Ti&amp;p of the day...</source>
        <translation>오늘의 팁(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About Kelvara...</source>
        <translation>Kelvara 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Start a new game with computer</source>
        <translation>컴퓨터와 새 대국을 시작합니다</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>컴퓨터와 대국</translation>
    </message>
    <message>
        <source>Toggle auto alert feature</source>
        <translation>자동 알림을 켜거나 끕니다</translation>
    </message>
    <message>
        <source>Toggle computer kibitz</source>
        <translation>컴퓨터 훈수를 켜거나 끕니다</translation>
    </message>
    <message>
        <source>Computer&apos;s autonomous play</source>
        <translation>컴퓨터가 스스로 둡니다</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>접속</translation>
    </message>
    <message>
        <source>Log in to a Go server</source>
        <translation>바둑 서버에 로그인합니다</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>접속 끊기</translation>
    </message>
    <message>
        <source>Close the connection to the server</source>
        <translation>서버와의 연결을 끊습니다</translation>
    </message>
    <message>
        <source>New Board</source>
        <translation>새 바둑판</translation>
    </message>
    <message>
        <source>Show a free board</source>
        <translation>빈 바둑판을 보여 줍니다</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open a game record file</source>
        <translation>기보 파일을 엽니다</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the current board as a game record file</source>
        <translation>현재 바둑판을 기보 파일로 저장합니다</translation>
    </message>
    <message>
        <source>Toggle Open</source>
        <translation>대국 신청 받기</translation>
    </message>
    <message>
        <source>Accept or refuse match requests</source>
        <translation>대국 신청을 받거나 거절합니다</translation>
    </message>
    <message>
        <source>Toggle Looking</source>
        <translation>상대 찾는 중</translation>
    </message>
    <message>
        <source>Tell others you are looking for a game</source>
        <translation>대국 상대를 찾고 있다고 알립니다</translation>
    </message>
    <message>
        <source>Auto-update Who</source>
        <translation>접속자 자동 갱신</translation>
    </message>
    <message>
        <source>Refresh the player list by itself</source>
        <translation>접속자 목록을 저절로 새로 고칩니다</translation>
    </message>
    <message>
        <source>Auto-update User</source>
        <translation>사용자 자동 갱신</translation>
    </message>
    <message>
        <source>Refresh the user list by itself</source>
        <translation>사용자 목록을 저절로 새로 고칩니다</translation>
    </message>
    <message>
        <source>Auto-update Games</source>
        <translation>대국 목록 자동 갱신</translation>
    </message>
    <message>
        <source>Refresh the games list by itself</source>
        <translation>대국 목록을 저절로 새로 고칩니다</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>기사 정보</translation>
    </message>
    <message>
        <source>Show a player&apos;s statistics</source>
        <translation>기사의 정보와 전적을 보여 줍니다</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>따라가기</translation>
    </message>
    <message>
        <source>Follow a player&apos;s games</source>
        <translation>기사의 대국을 따라가며 관전합니다</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>접속자</translation>
    </message>
    <message>
        <source>List the players on line</source>
        <translation>접속한 기사 목록을 봅니다</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>List the users on line</source>
        <translation>접속한 사용자 목록을 봅니다</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>대국 목록</translation>
    </message>
    <message>
        <source>List the games being played</source>
        <translation>진행 중인 대국 목록을 봅니다</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>List the results of finished games</source>
        <translation>끝난 대국의 결과 목록을 봅니다</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>저장 기보</translation>
    </message>
    <message>
        <source>List a player&apos;s stored games</source>
        <translation>기사의 저장된 대국 목록을 봅니다</translation>
    </message>
    <message>
        <source>Shout</source>
        <translation>외치기</translation>
    </message>
    <message>
        <source>Shout to everyone on the server</source>
        <translation>서버의 모든 사람에게 외칩니다</translation>
    </message>
    <message>
        <source>Tell</source>
        <translation>귓속말</translation>
    </message>
    <message>
        <source>Tell a player something</source>
        <translation>기사에게 귓속말을 보냅니다</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>호출</translation>
    </message>
    <message>
        <source>Ring a player&apos;s bell</source>
        <translation>기사를 호출합니다</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Join another channel</source>
        <translation>다른 채널에 들어갑니다</translation>
    </message>
    <message>
        <source>Yell</source>
        <translation>채널 대화</translation>
    </message>
    <message>
        <source>Talk on the current channel</source>
        <translation>현재 채널에서 대화합니다</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>대국자 대화</translation>
    </message>
    <message>
        <source>Talk to your opponent</source>
        <translation>상대에게 말합니다</translation>
    </message>
    <message>
        <source>Kibitz</source>
        <translation>훈수</translation>
    </message>
    <message>
        <source>Comment on the game you observe</source>
        <translation>관전 중인 대국에 훈수를 둡니다</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Show the board on the whole screen</source>
        <translation>바둑판을 화면 가득 보여 줍니다</translation>
    </message>
    <message>
        <source>To Beginning</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Go to the start of the game</source>
        <translation>대국의 처음으로 갑니다</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전 수</translation>
    </message>
    <message>
        <source>Go back one move</source>
        <translation>한 수 뒤로 갑니다</translation>
    </message>
    <message>
        <source>Auto Forward</source>
        <translation>자동 진행</translation>
    </message>
    <message>
        <source>Replay the moves one after another</source>
        <translation>수순을 하나씩 차례로 재생합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음 수</translation>
    </message>
    <message>
        <source>Go forward one move</source>
        <translation>한 수 앞으로 갑니다</translation>
    </message>
    <message>
        <source>To End</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Go to the last move</source>
        <translation>마지막 수로 갑니다</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>대국 신청</translation>
    </message>
    <message>
        <source>Ask a player for a game</source>
        <translation>기사에게 대국을 신청합니다</translation>
    </message>
    <message>
        <source>Adjourn</source>
        <translation>대국 중단</translation>
    </message>
    <message>
        <source>Adjourn your game</source>
        <translation>대국을 중단하고 나중에 이어 둡니다</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>기권</translation>
    </message>
    <message>
        <source>Resign your game</source>
        <translation>대국을 기권합니다</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>무르기</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translation>마지막 수를 무릅니다</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>한 수 쉼</translation>
    </message>
    <message>
        <source>Pass your move</source>
        <translation>이번 수를 쉽니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>계가 완료</translation>
    </message>
    <message>
        <source>Count the game by sending done</source>
        <translation>done을 보내 계가를 마칩니다</translation>
    </message>
    <message>
        <source>Toggle Infobar</source>
        <translation>정보 막대</translation>
    </message>
    <message>
        <source>Show or hide the match information bar</source>
        <translation>대국 정보 막대를 보이거나 숨깁니다</translation>
    </message>
    <message>
        <source>Standard Tool Bar</source>
        <translation>표준 도구 모음</translation>
    </message>
    <message>
        <source>Option Tool Bar</source>
        <translation>옵션 도구 모음</translation>
    </message>
    <message>
        <source>IGS Command Tool Bar</source>
        <translation>IGS 명령 도구 모음</translation>
    </message>
    <message>
        <source>Chat Tool Bar</source>
        <translation>대화 도구 모음</translation>
    </message>
    <message>
        <source>Board Tool Bar</source>
        <translation>바둑판 도구 모음</translation>
    </message>
    <message>
        <source>Match Tool Bar</source>
        <translation>대국 도구 모음</translation>
    </message>
    <message>
        <source>&amp;Game Records...</source>
        <translation>기보 보관(&amp;G)...</translation>
    </message>
</context>
<context>
    <name>CMatchDlg</name>
    <message>
        <source>Kelvara Match Request</source>
        <translation>Kelvara 대국 신청</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>상대</translation>
    </message>
    <message>
        <source>My Color</source>
        <translation>내 돌</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>바둑판 크기</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>기본 시간</translation>
    </message>
    <message>
        <source>Byoyomi Time</source>
        <translation>초읽기 시간</translation>
    </message>
    <message>
        <source>Byoyomi Stones</source>
        <translation>초읽기 수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>기사 정보</translation>
    </message>
</context>
<context>
    <name>CMatchInfoBar</name>
    <message>
        <source>Match Information Bar</source>
        <translation>대국 정보 막대</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>치석:</translation>
    </message>
    <message>
        <source>K:</source>
        <translation>덤:</translation>
    </message>
    <message>
        <source>WD:</source>
        <translation>백사:</translation>
    </message>
    <message>
        <source>BD:</source>
        <translation>흑사:</translation>
    </message>
</context>
<context>
    <name>CMatchRecordDlg</name>
    <message>
        <source>Kelvara Match Record Dialog</source>
        <translation>Kelvara 대국 전적</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>기사 정보</translation>
    </message>
</context>
<context>
    <name>CMessagesDlg</name>
    <message>
        <source>Kelvara Message Dialog</source>
        <translation>Kelvara 쪽지</translation>
    </message>
    <message>
        <source>Read Message</source>
        <translation>쪽지 읽기</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>쪽지 보내기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Needs argument</source>
        <translation>인수가 필요합니다</translation>
    </message>
</context>
<context>
    <name>CNotifyDlg</name>
    <message>
        <source>Kelvara Notify Dialog</source>
        <translation>Kelvara 알림 목록</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Notify new user:</source>
        <translation>알릴 기사 추가:</translation>
    </message>
</context>
<context>
    <name>CResultDlg</name>
    <message>
        <source>&amp;Teach</source>
        <translation>지도 대국(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mail Me</source>
        <translation>메일로 받기(&amp;M)</translation>
    </message>
    <message>
        <source>Stats &amp;Winner</source>
        <translation>승자 기사 정보(&amp;W)</translation>
    </message>
    <message>
        <source>Stats &amp;Loser</source>
        <translation>패자 기사 정보(&amp;L)</translation>
    </message>
</context>
<context>
    <name>CStatsDlg</name>
    <message>
        <source>Kelvara Stats Dialog</source>
        <translation>Kelvara 기사 정보</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>기사</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>기력</translation>
    </message>
    <message>
        <source>Rank Info</source>
        <translation>기력 정보</translation>
    </message>
    <message>
        <source>Rated Games</source>
        <translation>공식 대국 수</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Reg Date</source>
        <translation>등록일</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>소개</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>저장 기보</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CStoredDlg</name>
    <message>
        <source>Loo&amp;k</source>
        <translation>보기(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>불러오기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Request</source>
        <translation>요청(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Teach</source>
        <translation>지도 대국(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mail Me</source>
        <translation>메일로 받기(&amp;M)</translation>
    </message>
    <message>
        <source>Stats &amp;White</source>
        <translation>백 기사 정보(&amp;W)</translation>
    </message>
    <message>
        <source>Stats &amp;Black</source>
        <translation>흑 기사 정보(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <source>Kelvara Tip of the Day</source>
        <translation>Kelvara 오늘의 팁</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>알고 계셨나요...</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>시작할 때 팁 보이기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>다음 팁(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>정해진 폴더에 팁 파일이 없습니다</translation>
    </message>
    <message>
        <source>The tips file holds no tips.</source>
        <translation>팁 파일에 팁이 없습니다.</translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation>팁 파일을 읽는 데 문제가 있습니다</translation>
    </message>
</context>
<context>
    <name>CUserDlg</name>
    <message>
        <source>&amp;Stats</source>
        <translation>기사 정보(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>대국 결과(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>대국 신청(&amp;M)</translation>
    </message>
    <message>
        <source>Sgf &amp;File</source>
        <translation>SGF 파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>색인(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Ob/Unob</source>
        <translation>관전/해제(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Trail</source>
        <translation>따라가기(&amp;T)</translation>
    </message>
</context>
<context>
    <name>CWebPagesDlg</name>
    <message>
        <source>Kelvara Web Pages</source>
        <translation>Kelvara 웹 페이지</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Go Tutorial</source>
        <translation>바둑 입문</translation>
    </message>
    <message>
        <source>Velmora Home</source>
        <translation>Velmora 홈</translation>
    </message>
    <message>
        <source>Go Resources</source>
        <translation>바둑 자료</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
</context>
<context>
    <name>CWhoDlg</name>
    <message>
        <source>&amp;Tell</source>
        <translation>귓속말(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>대국 신청(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>기사 정보(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>대국 결과(&amp;R)</translation>
    </message>
    <message>
        <source>Store&amp;d</source>
        <translation>저장 기보(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Who</source>
        <translation>접속자(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>사용자(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Broadcast Match Requests</source>
        <translation>모두에게 대국 신청(&amp;B)</translation>
    </message>
</context>
<context>
    <name>CommandRewriter</name>
    <message>
        <source>Command not supported</source>
        <translation>지원하지 않는 명령</translation>
    </message>
</context>
<context>
    <name>GameSaver</name>
    <message>
        <source>%1 holds variations or other parts that Kelvara does not keep; saving over it would lose them.
Choose the file to save the game in.</source>
        <translation>%1에는 Kelvara가 다루지 않는 변화도나 다른 내용이 있어 덮어쓰면 사라집니다.
대국을 저장할 파일을 고르십시오.</translation>
    </message>
    <message>
        <source>Failed to save the file %1.
%2</source>
        <translation>%1 파일을 저장하지 못했습니다.
%2</translation>
    </message>
</context>
<context>
    <name>HtmlSaver</name>
    <message>
        <source>Operation Failed!
%1</source>
        <translation>작업에 실패했습니다!
%1</translation>
    </message>
    <message>
        <source>The page %1 was written, but no browser could be started to show it.</source>
        <translation>페이지 %1을(를) 저장했지만 보여 줄 브라우저를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Smart Game File (*.sgf)</source>
        <translation>SGF 기보 파일 (*.sgf)</translation>
    </message>
    <message>
        <source>HTML Files (*.htm *.html)</source>
        <translation>HTML 파일 (*.htm *.html)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save As HTML</source>
        <translation>HTML로 저장</translation>
    </message>
</context>
<context>
    <name>WelcomeTexts</name>
    <message>
        <source>Welcome to the Internet Go World!<byte value="xd"/>
First of all, you need to register with one of the Internet go servers to play on-line.<byte value="xd"/>
If you are new, please login as a guest<byte value="xd"/>
and consult the on-line help provided by the server. (help register)<byte value="xd"/>
<byte value="xd"/>
These are some of the most popular go servers on Internet.<byte value="xd"/>
</source>
        <translation>인터넷 바둑의 세계에 오신 것을 환영합니다!<byte value="xd"/>
온라인으로 대국하려면 먼저 인터넷 바둑 서버 가운데 하나에 등록해야 합니다.<byte value="xd"/>
처음이시라면 손님(guest)으로 로그인한 뒤<byte value="xd"/>
서버의 온라인 도움말을 참고하십시오. (help register)<byte value="xd"/>
<byte value="xd"/>
인터넷에서 많이 쓰이는 바둑 서버들입니다.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>kel</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>물리 메모리</translation>
    </message>
    <message>
        <source>%1 MB Free on %2</source>
        <translation>%2에 %1 MB 남음</translation>
    </message>
    <message>
        <source>Local Drive</source>
        <translation>로컬 드라이브</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 8 MB; it is not read as a game file.</source>
        <translation>%1 파일은 8 MB보다 커서 기보 파일로 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Need opponent name to play</source>
        <translation>대국할 상대의 이름이 필요합니다</translation>
    </message>
    <message>
        <source>Byoyomi stone should be 25</source>
        <translation>초읽기 수는 25여야 합니다</translation>
    </message>
    <message>
        <source>[Kelvara auto-reply] Sorry. I cannot talk to you right now.</source>
        <translation>[Kelvara 자동 응답] 죄송합니다. 지금은 대화할 수 없습니다.</translation>
    </message>
    <message>
        <source>[Kelvara auto-reply] Sorry. I cannot play a match right now.</source>
        <translation>[Kelvara 자동 응답] 죄송합니다. 지금은 대국할 수 없습니다.</translation>
    </message>
    <message>
        <source>Now incoming calls and match requests will be automatically answered by Kelvara.</source>
        <translation>이제 들어오는 대화와 대국 신청에 Kelvara가 자동으로 응답합니다.</translation>
    </message>
    <message>
        <source>Now Auto-Reply feature of Kelvara has been disabled.</source>
        <translation>Kelvara의 자동 응답을 껐습니다.</translation>
    </message>
    <message>
        <source>Toggle &amp;Auto-Reply</source>
        <translation>자동 응답 켜기/끄기(&amp;A)</translation>
    </message>
    <message>
        <source>Disable &amp;Auto-Reply</source>
        <translation>자동 응답 끄기(&amp;A)</translation>
    </message>
    <message>
        <source>Enable &amp;Auto-Reply</source>
        <translation>자동 응답 켜기(&amp;A)</translation>
    </message>
    <message>
        <source>Anyone 1/10?</source>
        <translation>1/10 한 판 두실 분?</translation>
    </message>
    <message>
        <source>Would you like to play a game?</source>
        <translation>한 판 두시겠습니까?</translation>
    </message>
    <message>
        <source>Sorry, watching now.</source>
        <translation>죄송합니다, 지금은 관전 중입니다.</translation>
    </message>
    <message>
        <source>Thanks, but gotta go soon.</source>
        <translation>고맙지만 곧 나가야 합니다.</translation>
    </message>
    <message>
        <source>I think b&apos;s leading.</source>
        <translation>흑이 앞선 것 같네요.</translation>
    </message>
    <message>
        <source>I think w&apos;s leading.</source>
        <translation>백이 앞선 것 같네요.</translation>
    </message>
    <message>
        <source>Nice to meet you.</source>
        <translation>반갑습니다.</translation>
    </message>
    <message>
        <source>Thanks for the game.</source>
        <translation>대국 감사합니다.</translation>
    </message>
    <message>
        <source>Care for one more game?</source>
        <translation>한 판 더 두시겠습니까?</translation>
    </message>
    <message>
        <source>See you later.</source>
        <translation>다음에 또 뵙겠습니다.</translation>
    </message>
    <message>
        <source>Bye.</source>
        <translation>안녕히 계세요.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>폴더 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>kel::AccountSettings</name>
    <message>
        <source>Old info not available</source>
        <translation>이전 소개가 없습니다</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>kel::AlarmDlg</name>
    <message>
        <source>Kelvara Alarm Clock</source>
        <translation>Kelvara 알람 시계</translation>
    </message>
</context>
<context>
    <name>kel::AlarmSetupDlg</name>
    <message>
        <source>Kelvara Alarm Clock Setup</source>
        <translation>Kelvara 알람 시계 설정</translation>
    </message>
    <message>
        <source>Show Alarm Clock</source>
        <translation>알람 시계 보이기</translation>
    </message>
    <message>
        <source>Play Alarm Sound</source>
        <translation>알람 소리 내기</translation>
    </message>
    <message>
        <source>Seconds Before I Run Out of Time.</source>
        <translation>초 남았을 때 알림</translation>
    </message>
</context>
<context>
    <name>kel::BoardClick</name>
    <message>
        <source>Coordinate not sent:
You need to see the entire moves before you play</source>
        <translation>좌표를 보내지 않았습니다:
두기 전에 마지막 수까지 보셔야 합니다</translation>
    </message>
    <message>
        <source>Modify current board?
If you answer yes, this will not be asked again.</source>
        <translation>현재 바둑판을 고칠까요?
예를 고르면 다시 묻지 않습니다.</translation>
    </message>
    <message>
        <source>Modify current sgf file?</source>
        <translation>현재 SGF 파일을 고칠까요?</translation>
    </message>
    <message>
        <source>Use this board as scratch pad?</source>
        <translation>이 바둑판을 연습판으로 쓸까요?</translation>
    </message>
    <message>
        <source>You are not looking at the whole board!</source>
        <translation>바둑판 전체를 보고 있지 않습니다!</translation>
    </message>
</context>
<context>
    <name>kel::BoardLayoutDlg</name>
    <message>
        <source>Kelvara Board Layout Dialog</source>
        <translation>Kelvara 바둑판 배치</translation>
    </message>
    <message>
        <source>Go Board</source>
        <translation>바둑판</translation>
    </message>
    <message>
        <source>Show Coordinate</source>
        <translation>좌표 보이기</translation>
    </message>
    <message>
        <source>Chat Area</source>
        <translation>대화 영역</translation>
    </message>
    <message>
        <source>Minimun Height:</source>
        <translation>최소 높이:</translation>
    </message>
    <message>
        <source>Set this layout as default of Kelvara</source>
        <translation>이 배치를 Kelvara의 기본값으로</translation>
    </message>
</context>
<context>
    <name>kel::BoardMenus</name>
    <message>
        <source>&amp;Kibitz</source>
        <translation>훈수(&amp;K)</translation>
    </message>
    <message>
        <source>Stats White</source>
        <translation>백 기사 정보</translation>
    </message>
    <message>
        <source>Stats Black</source>
        <translation>흑 기사 정보</translation>
    </message>
    <message>
        <source>Result White</source>
        <translation>백 대국 결과</translation>
    </message>
    <message>
        <source>Result Black</source>
        <translation>흑 대국 결과</translation>
    </message>
    <message>
        <source>Trail White</source>
        <translation>백 따라가기</translation>
    </message>
    <message>
        <source>Trail Black</source>
        <translation>흑 따라가기</translation>
    </message>
    <message>
        <source>Re&amp;fresh Board</source>
        <translation>바둑판 새로 고침(&amp;F)</translation>
    </message>
    <message>
        <source>O&amp;bservers</source>
        <translation>관전자(&amp;B)</translation>
    </message>
    <message>
        <source>U&amp;nobserve</source>
        <translation>관전 끝내기(&amp;N)</translation>
    </message>
    <message>
        <source>Sl&amp;ave Board</source>
        <translation>보조 바둑판(&amp;A)</translation>
    </message>
    <message>
        <source>Fu&amp;ll Screen</source>
        <translation>전체 화면(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Chatter</source>
        <translation>잡담(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>표시(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>무르기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>한 수 쉼(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Title...</source>
        <translation>대국 제목(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Adjourn</source>
        <translation>대국 중단(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>기권(&amp;R)</translation>
    </message>
    <message>
        <source>Move Forward (&gt;)</source>
        <translation>한 수 앞으로 (&gt;)</translation>
    </message>
    <message>
        <source>Move Backward (&lt;)</source>
        <translation>한 수 뒤로 (&lt;)</translation>
    </message>
    <message>
        <source>&amp;Mark This Move</source>
        <translation>이 수 표시(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Continuous Play</source>
        <translation>연속 재생(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>대국자에게 말하기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>계가 완료(&amp;D)</translation>
    </message>
    <message>
        <source>Opponent&apos;s Stats</source>
        <translation>상대 기사 정보</translation>
    </message>
    <message>
        <source>Opponent&apos;s Result</source>
        <translation>상대 대국 결과</translation>
    </message>
    <message>
        <source>Opponent&apos;s Stored Games</source>
        <translation>상대 저장 기보</translation>
    </message>
    <message>
        <source>Sla&amp;ve Board</source>
        <translation>보조 바둑판(&amp;V)</translation>
    </message>
    <message>
        <source>Pre&amp;vious	Ctrl+&lt;-</source>
        <translation>이전 수(&amp;V)	Ctrl+&lt;-</translation>
    </message>
    <message>
        <source>&amp;Next	Ctrl+-&gt;</source>
        <translation>다음 수(&amp;N)	Ctrl+-&gt;</translation>
    </message>
    <message>
        <source>To &amp;Beginning</source>
        <translation>처음으로(&amp;B)</translation>
    </message>
    <message>
        <source>To &amp;End</source>
        <translation>끝으로(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Synchronized</source>
        <translation>동기화(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Remove Slave</source>
        <translation>보조 바둑판 없애기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Auto Forward</source>
        <translation>자동 진행(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Recycle</source>
        <translation>비우기(&amp;R)</translation>
    </message>
    <message>
        <source>Use Bitmap &amp;Stone</source>
        <translation>그림 바둑돌 쓰기(&amp;S)</translation>
    </message>
    <message>
        <source>Use Bitmap &amp;Board</source>
        <translation>나뭇결 바둑판 쓰기(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Change Board Color...</source>
        <translation>바둑판 색 바꾸기(&amp;C)...</translation>
    </message>
    <message>
        <source>Set As &amp;Default Color</source>
        <translation>기본 색으로 정하기(&amp;D)</translation>
    </message>
    <message>
        <source>Board &amp;Layout...</source>
        <translation>바둑판 배치(&amp;L)...</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>새로 고침(&amp;F)</translation>
    </message>
</context>
<context>
    <name>kel::BoardModel</name>
    <message>
        <source>Scratch Board</source>
        <translation>연습판</translation>
    </message>
    <message>
        <source>Warning:
These handicap stones may not be correct!</source>
        <translation>주의:
이 치석 위치가 맞지 않을 수 있습니다!</translation>
    </message>
    <message>
        <source>Slave Board</source>
        <translation>보조 바둑판</translation>
    </message>
</context>
<context>
    <name>kel::BoardPainter</name>
    <message>
        <source>White:  </source>
        <translation>백:  </translation>
    </message>
    <message>
        <source>Black:  </source>
        <translation>흑:  </translation>
    </message>
</context>
<context>
    <name>kel::BoardRegistry</name>
    <message>
        <source>Kelvara: all %1 boards for the server&apos;s games are in use, so %2 and anything new after it is not shown. Recycle a board to make room.<byte value="xd"/>
</source>
        <translation>Kelvara: 서버 대국용 바둑판 %1개를 모두 쓰고 있어 %2와(과) 그 뒤의 새 대국은 보여 주지 않습니다. 바둑판 하나를 비워 자리를 만드십시오.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Modified since saved. Proceed?</source>
        <translation>저장한 뒤 바뀌었습니다. 계속할까요?</translation>
    </message>
</context>
<context>
    <name>kel::ChangeValueDlg</name>
    <message>
        <source>Kelvara Language Dialog</source>
        <translation>Kelvara 서버 언어</translation>
    </message>
    <message>
        <source>Current Language</source>
        <translation>현재 언어</translation>
    </message>
    <message>
        <source>New Language</source>
        <translation>새 언어</translation>
    </message>
    <message>
        <source>Kelvara Info Dialog</source>
        <translation>Kelvara 자기 소개</translation>
    </message>
    <message>
        <source>Old Info:</source>
        <translation>이전 소개:</translation>
    </message>
    <message>
        <source>New Info:</source>
        <translation>새 소개:</translation>
    </message>
</context>
<context>
    <name>kel::ChannelCommands</name>
    <message>
        <source>&gt;&gt; Leave channel</source>
        <translation>&gt;&gt; 채널 나가기</translation>
    </message>
</context>
<context>
    <name>kel::CommandCatalogue</name>
    <message>
        <source>Needs argument</source>
        <translation>인수가 필요합니다</translation>
    </message>
    <message>
        <source>Not Implemented yet</source>
        <translation>아직 구현되지 않았습니다</translation>
    </message>
    <message>
        <source>In this pre-release version of Kelvara, aliases are always disabled</source>
        <translation>이 시험판 Kelvara에서는 별칭을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>[Kelvara auto-command]</source>
        <translation>[Kelvara 자동 명령]</translation>
    </message>
    <message>
        <source>&amp;Who All Open</source>
        <translation>대국 가능한 접속자(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Who</source>
        <translation>접속자(&amp;W)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>대국 가능</translation>
    </message>
    <message>
        <source>&amp;User List</source>
        <translation>사용자 목록(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>사용자(&amp;U)</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>&amp;Game List</source>
        <translation>대국 목록(&amp;G)</translation>
    </message>
</context>
<context>
    <name>kel::FrameStatusBar</name>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>접속 중</translation>
    </message>
</context>
<context>
    <name>kel::GameArchive</name>
    <message>
        <source>[The game could not be kept in %1: %2]</source>
        <translation>[기보를 %1에 보관할 수 없습니다: %2]</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>kel::GameBuilder</name>
    <message>
        <source>The file holds no SGF game.</source>
        <translation>파일에 SGF 대국이 없습니다.</translation>
    </message>
    <message>
        <source>Text that is not SGF was skipped.</source>
        <translation>SGF가 아닌 글은 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The file holds a game other than Go (GM[%1]).</source>
        <translation>파일에 바둑이 아닌 게임이 들어 있습니다 (GM[%1]).</translation>
    </message>
    <message>
        <source>The game is played on a board of %1 by %2 lines; boards are square, of 2 to 19 lines.</source>
        <translation>%1×%2줄 판의 대국입니다. 바둑판은 2줄부터 19줄까지의 정사각형이어야 합니다.</translation>
    </message>
    <message>
        <source>The game is played on a board of %1 lines; boards have 2 to 19 lines.</source>
        <translation>%1줄 판의 대국입니다. 바둑판은 2줄부터 19줄까지입니다.</translation>
    </message>
    <message>
        <source>Points outside the board were skipped.</source>
        <translation>바둑판 밖의 점은 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>The game is longer than a board holds; it was read up to move %1.</source>
        <translation>대국이 바둑판에 담을 수 있는 것보다 길어 %1수까지만 읽었습니다.</translation>
    </message>
</context>
<context>
    <name>kel::GameFileOpener</name>
    <message>
        <source>Failed to load the file</source>
        <translation>파일을 불러오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>kel::GameRecordsDlg</name>
    <message>
        <source>Game Records</source>
        <translation>기보 보관</translation>
    </message>
    <message>
        <source>Keep my own games, on the server and local</source>
        <translation>내 대국 보관 (서버 대국과 컴퓨터와의 대국)</translation>
    </message>
    <message>
        <source>Keep the games I observe</source>
        <translation>관전한 대국 보관</translation>
    </message>
    <message>
        <source>A game is written as an SGF file when it ends, one file for each game.</source>
        <translation>대국이 끝나면 한 대국마다 SGF 파일 하나로 저장합니다.</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>폴더(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Kelvara cannot make the folder %1. Choose another one.</source>
        <translation>Kelvara가 폴더 %1을(를) 만들 수 없습니다. 다른 폴더를 고르십시오.</translation>
    </message>
    <message>
        <source>Folder of the Game Records</source>
        <translation>기보 보관 폴더</translation>
    </message>
</context>
<context>
    <name>kel::GtpClient</name>
    <message>
        <source>did not answer &quot;%1&quot; within %2 seconds</source>
        <translation>&quot;%1&quot;에 %2초 안에 답하지 않았습니다</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>시작할 수 없습니다</translation>
    </message>
    <message>
        <source>wrote a line without end</source>
        <translation>끝나지 않는 줄을 보냈습니다</translation>
    </message>
    <message>
        <source>wrote an answer without end</source>
        <translation>끝나지 않는 답을 보냈습니다</translation>
    </message>
    <message>
        <source>wrote %1, which is not an answer</source>
        <translation>답이 아닌 %1을(를) 보냈습니다</translation>
    </message>
    <message>
        <source>wrote %1 in answer to command %2</source>
        <translation>명령 %2의 답으로 %1을(를) 보냈습니다</translation>
    </message>
    <message>
        <source>stopped unexpectedly (it crashed)</source>
        <translation>뜻하지 않게 멈췄습니다 (비정상 종료)</translation>
    </message>
    <message>
        <source>stopped unexpectedly (exit code %1)</source>
        <translation>뜻하지 않게 멈췄습니다 (종료 코드 %1)</translation>
    </message>
</context>
<context>
    <name>kel::GtpOpponent</name>
    <message>
        <source>GTP engine</source>
        <translation>GTP 엔진</translation>
    </message>
    <message>
        <source>The GTP engine has no command line: set one up in Local Play.</source>
        <translation>GTP 엔진의 명령줄이 없습니다: Kelvara 컴퓨터 대국 설정에서 정하십시오.</translation>
    </message>
    <message>
        <source>refused &quot;%1&quot; (%2)</source>
        <translation>&quot;%1&quot;을(를) 거부했습니다 (%2)</translation>
    </message>
    <message>
        <source>refused the move %1 (%2)</source>
        <translation>수 %1을(를) 거부했습니다 (%2)</translation>
    </message>
    <message>
        <source>could not choose a move (%1)</source>
        <translation>수를 고르지 못했습니다 (%1)</translation>
    </message>
    <message>
        <source>answered &quot;%1&quot;, which is no move on this board</source>
        <translation>이 바둑판에 없는 수 &quot;%1&quot;을(를) 답했습니다</translation>
    </message>
    <message>
        <source>played %1, which the rules do not allow here</source>
        <translation>규칙상 둘 수 없는 %1에 두었습니다</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1 is the engine&apos;s name, %2 what went wrong with it</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>A quote in the GTP engine&apos;s command line is not closed: %1</source>
        <translation>GTP 엔진의 명령줄에 닫히지 않은 따옴표가 있습니다: %1</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>%1 is the engine&apos;s program as the command line names it</extracomment>
        <translation>%1을(를) 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>kel::Handicap</name>
    <message>
        <source>No handicap game in small board</source>
        <translation>작은 바둑판에서는 접바둑을 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot handle more than 9 handicap stones</source>
        <translation>치석은 9점까지만 놓을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>kel::HelpCommands</name>
    <message>
        <source>No address is set: set one in Help, Go on the Web, Customize...</source>
        <translation>주소가 없습니다: 도움말 &gt; 웹의 바둑 &gt; 사용자 설정...에서 정하십시오</translation>
    </message>
    <message>
        <source>The help pages are not installed</source>
        <translation>도움말 페이지가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>No web page is known for this server</source>
        <translation>이 서버의 웹 페이지를 알 수 없습니다</translation>
    </message>
</context>
<context>
    <name>kel::InfoLineInterpreter</name>
    <message>
        <source>Adjourn this game?</source>
        <translation>이 대국을 중단할까요?</translation>
    </message>
</context>
<context>
    <name>kel::IntegerField</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1부터 %2 사이의 정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>kel::InterfaceLanguageMenu</name>
    <message>
        <source>Interface &amp;Language</source>
        <translation>화면 언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>시스템 언어(&amp;S)</translation>
    </message>
    <message>
        <source>Kelvara shows the language you chose the next time it starts.</source>
        <translation>고른 언어는 Kelvara를 다음에 시작할 때부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>kel::IntervalSetupDlg</name>
    <message>
        <source>Kelvara Auto Forward Setup</source>
        <translation>Kelvara 자동 진행 설정</translation>
    </message>
    <message>
        <source>Kelvara Continuous Play Setup</source>
        <translation>Kelvara 연속 재생 설정</translation>
    </message>
    <message>
        <source>Auto Forward</source>
        <translation>자동 진행</translation>
    </message>
    <message>
        <source>Continuous Play</source>
        <translation>연속 재생</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>kel::ListColumn</name>
    <message>
        <source>###</source>
        <translation>###</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>WR</source>
        <translation>백 기력</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>흑 기력</translation>
    </message>
    <message>
        <source>Mv</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Obs</source>
        <translation>관전</translation>
    </message>
    <message>
        <source>Sz</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>H</source>
        <translation>치석</translation>
    </message>
    <message>
        <source>K</source>
        <translation>덤</translation>
    </message>
    <message>
        <source>B</source>
        <translation>초읽기</translation>
    </message>
    <message>
        <source>F</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Sgf File</source>
        <translation>SGF 파일</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>승자</translation>
    </message>
    <message>
        <source>Loser</source>
        <translation>패자</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>패자 기력</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>기력</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Ob</source>
        <translation>관전</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>대국</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>kel::ListTableView</name>
    <message>
        <source>Would you like this sgf file to be mailed to you?</source>
        <translation>이 SGF 파일을 메일로 받으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>kel::LocalPlay</name>
    <message>
        <source>%1 resigns.</source>
        <translation>%1이(가) 기권합니다.</translation>
    </message>
    <message>
        <source>Both passed: the marks show the count with the stones %1 takes for dead. Click a group to mark it dead or alive, then choose Done in the board&apos;s menu.</source>
        <translation>양쪽이 모두 한 수 쉬었습니다: 표시는 %1이(가) 사석으로 보는 돌을 뺀 계가입니다. 돌 무리를 눌러 죽은 돌과 산 돌을 바꾼 뒤 바둑판 메뉴에서 계가 완료를 고르십시오.</translation>
    </message>
    <message>
        <source>Counted: %1</source>
        <translation>계가 결과: %1</translation>
    </message>
</context>
<context>
    <name>kel::LocalPlaySetup</name>
    <message>
        <source>No handicap game in small board</source>
        <translation>작은 바둑판에서는 접바둑을 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot handle more than 9 handicap stones</source>
        <translation>치석은 9점까지만 놓을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>kel::MatchRecord</name>
    <message>
        <source>The match record could not be saved in %1 (%2); the window keeps its counts.</source>
        <translation>대국 전적을 %1에 저장하지 못했습니다 (%2). 창에는 집계가 그대로 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>kel::MatchRecordModel</name>
    <message>
        <source>Against...</source>
        <translation>상대</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>승</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>패</translation>
    </message>
    <message>
        <source>W/R</source>
        <translation>기권승</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>기권패</translation>
    </message>
    <message>
        <source>W/T</source>
        <translation>시간승</translation>
    </message>
    <message>
        <source>L/T</source>
        <translation>시간패</translation>
    </message>
</context>
<context>
    <name>kel::NotifyList</name>
    <message>
        <source>User ID</source>
        <translation>아이디</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>접속</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>접속 중</translation>
    </message>
    <message>
        <source>Not On</source>
        <translation>접속 안 함</translation>
    </message>
</context>
<context>
    <name>kel::OfflineBoardMarks</name>
    <message>
        <source>(off line)</source>
        <translation>(연결 끊김)</translation>
    </message>
    <message>
        <source>The connection to the server is lost: this game goes on when Kelvara is connected again.</source>
        <translation>서버와의 연결이 끊겼습니다: Kelvara가 다시 연결되면 이 대국이 이어집니다.</translation>
    </message>
</context>
<context>
    <name>kel::OwnGameCommands</name>
    <message>
        <source>Not Implemented yet</source>
        <translation>아직 구현되지 않았습니다</translation>
    </message>
    <message>
        <source>Are you really done?</source>
        <translation>정말 계가를 마칠까요?</translation>
    </message>
    <message>
        <source>Resign this game?</source>
        <translation>이 대국을 기권할까요?</translation>
    </message>
    <message>
        <source>Confirm Adjourn!</source>
        <translation>대국 중단 확인!</translation>
    </message>
    <message>
        <source>Sealed Move Here</source>
        <translation>여기에 봉수</translation>
    </message>
</context>
<context>
    <name>kel::RecentGamesMenu</name>
    <message>
        <source>Recent &amp;Games</source>
        <translation>최근 기보(&amp;G)</translation>
    </message>
    <message>
        <source>No games kept yet</source>
        <translation>보관된 기보가 아직 없습니다</translation>
    </message>
</context>
<context>
    <name>kel::ReconnectBar</name>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Reconnect now</source>
        <translation>지금 다시 연결</translation>
    </message>
    <message>
        <source>Stay off line</source>
        <translation>연결하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting in %1 s…</source>
        <translation>연결이 끊겼습니다. %1초 뒤에 다시 연결합니다…</translation>
    </message>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>연결이 끊겼습니다. 다시 연결하는 중…</translation>
    </message>
</context>
<context>
    <name>kel::Reconnector</name>
    <message>
        <source>The connection could not be made again within %1 minutes; Kelvara stays off line. Use Connect to log in again.</source>
        <translation>%1분 안에 다시 연결하지 못했습니다. Kelvara는 연결하지 않은 상태로 있습니다. 다시 로그인하려면 접속을 고르십시오.</translation>
    </message>
    <message>
        <source>Kelvara could not start connecting again; it stays off line.</source>
        <translation>Kelvara가 다시 연결을 시작할 수 없습니다. 연결하지 않은 상태로 있습니다.</translation>
    </message>
</context>
<context>
    <name>kel::ViewFanOut</name>
    <message>
        <source>Match request: %1<byte value="xd"/>
</source>
        <translation>대국 신청: %1<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>kel::WhoTree</name>
    <message>
        <source>High Dan</source>
        <translation>고단</translation>
    </message>
    <message>
        <source>Low Dan</source>
        <translation>저단</translation>
    </message>
    <message>
        <source>High Kyu</source>
        <translation>상위 급</translation>
    </message>
    <message>
        <source>Middle Kyu</source>
        <translation>중간 급</translation>
    </message>
    <message>
        <source>Low Kyu</source>
        <translation>하위 급</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>입문</translation>
    </message>
    <message>
        <source>Not Rated</source>
        <translation>기력 없음</translation>
    </message>
</context>
<context>
    <name>kel::ZelkoOpponent</name>
    <message>
        <source>Ambrix resigns!</source>
        <translation>Ambrix가 기권합니다!</translation>
    </message>
</context>
</TS>
