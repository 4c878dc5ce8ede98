<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalysisCommands</name>
    <message>
        <source>理由を探しています…</source>
        <translation>Looking for the reason…</translation>
    </message>
    <message>
        <source>%1 の %2 を消す一手：%3</source>
        <translation>The move that removes %2 from %1: %3</translation>
    </message>
    <message>
        <source>%1 の %2 は解の数字です</source>
        <translation>%2 is the solution&apos;s digit at %1</translation>
    </message>
    <message>
        <source>%1 で置けます。

</source>
        <translation>%1 places it.

</translation>
    </message>
    <message>
        <source>今の盤面には、まだそれを置く一手がありません。</source>
        <translation>No move on the board on show places it yet.</translation>
    </message>
    <message>
        <source>%1 の %2 を消す一手が見つかりません</source>
        <translation>No move removes %2 from %1</translation>
    </message>
    <message>
        <source>%1 の %2 は解の数字ではありませんが、それを消す論理の一手が見つかりません。</source>
        <translation>%2 is not the solution&apos;s digit at %1, but no logical move that removes it was found.</translation>
    </message>
    <message>
        <source>%1 に %2 の候補はありません</source>
        <translation>%1 has no candidate %2</translation>
    </message>
    <message>
        <source>%1 に %2 の候補はありません。</source>
        <translation>%1 has no candidate %2.</translation>
    </message>
    <message>
        <source>解けています</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>次の一手が見つかりません</source>
        <translation>No next step found</translation>
    </message>
    <message>
        <source>盤に誤りがあります</source>
        <translation>The board has a mistake</translation>
    </message>
    <message>
        <source>解がありません</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>解が複数あります</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>

手順が100に達しました。「解析」→「盤面から続ける」（Ctrl+R）で、今の盤面を新しい問題として続けられます。</source>
        <translation>

The record has reached step 100. With &quot;Analysis &gt; Continue from Board&quot; (Ctrl+R) you can go on with the board on show as a new puzzle.</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>適用できません</source>
        <translation>Cannot apply</translation>
    </message>
    <message>
        <source>これ以上手順を記録できません。</source>
        <translation>No more steps can be recorded.</translation>
    </message>
    <message>
        <source>適用しました：</source>
        <translation>Applied: </translation>
    </message>
    <message>
        <source>解を数えています…</source>
        <translation>Counting the solutions…</translation>
    </message>
    <message>
        <source>解がありません。</source>
        <translation>The puzzle has no solution.</translation>
    </message>
    <message>
        <source>解は1つです。</source>
        <translation>The puzzle has one solution.</translation>
    </message>
    <message>
        <source>解が複数あります。</source>
        <translation>The puzzle has more than one solution.</translation>
    </message>
    <message>
        <source>難易度を調べています…</source>
        <translation>Rating the puzzle…</translation>
    </message>
    <message>
        <source>盤面が変わりました</source>
        <translation>The board has changed</translation>
    </message>
    <message>
        <source>新しい盤面のヒントを探しています…</source>
        <translation>Looking for a hint for the new board…</translation>
    </message>
    <message>
        <source>ヒントを探すのを中止しました。「ヒント」（Ctrl+H）でもう一度探せます。</source>
        <translation>The search for a hint was stopped. Choose Hint (Ctrl+H) to look again.</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>消</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&#x3000;候補 %2</source>
        <translation>%1: candidates %2</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Booklet</name>
    <message>
        <source>No. %1&#x3000;%2&#x3000;%3</source>
        <translation>No. %1  %2  %3</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>&#x3000;seed %1</source>
        <translation>  seed %1</translation>
    </message>
    <message>
        <source>%1&#x3000;SE %2</source>
        <translation>%1  SE %2</translation>
    </message>
    <message>
        <source>No. %1 解答</source>
        <translation>No. %1 solution</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>手詰りです。</source>
        <translation>Stuck: no more cells can be solved.</translation>
    </message>
    <message>
        <source>入力数値？</source>
        <translation>Check the digits you entered?</translation>
    </message>
    <message>
        <source>完了しています。</source>
        <translation>The puzzle is already finished.</translation>
    </message>
    <message>
        <source>完了です。</source>
        <translation>Finished.</translation>
    </message>
    <message>
        <source>正解です。</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>操作を無効とします。手順を戻ってください。</source>
        <translation>This edit is not allowed. Please go back a step.</translation>
    </message>
    <message>
        <source>キャンセルされました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>チェック![%1]</source>
        <translation>Check![%1]</translation>
    </message>
    <message>
        <source>%1行|</source>
        <translation>%1row|</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>%1column</translation>
    </message>
    <message>
        <source>|%1ﾌﾞﾛｯｸ</source>
        <translation>|%1box</translation>
    </message>
    <message>
        <source>|%1対角</source>
        <translation>|%1diagonal</translation>
    </message>
    <message>
        <source>手順の数が正しくありません。</source>
        <translation>The number of steps is wrong.</translation>
    </message>
    <message>
        <source>値 &quot;%1&quot; を読めません。</source>
        <translation>The value &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>セルの値 &quot;%1&quot; を読めません。</source>
        <translation>The cell value &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>列 %1、行 %2 の値 &quot;%3&quot; を読めません。</source>
        <translation>The value &quot;%3&quot; in column %1, row %2 cannot be read.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Data File(*.%1)</source>
        <translation>Data File (*.%1)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>「%1」を開けません。
</source>
        <translation>Cannot open &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>%1 行目：</source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>メモにファイルへ書けない文字があります。「%1」は保存しませんでした。</source>
        <translation>The memo holds characters that a file cannot keep. &quot;%1&quot; was not saved.</translation>
    </message>
    <message>
        <source>「%1」に保存できません。
%2</source>
        <translation>Cannot save to &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Dataを読み込みます。</source>
        <translation>Open a problem file</translation>
    </message>
    <message>
        <source>Dataを保存します。</source>
        <translation>Save a problem file</translation>
    </message>
    <message>
        <source>手順Dataを読み込みます。</source>
        <translation>Open a step file</translation>
    </message>
    <message>
        <source>手順Dataを保存します。</source>
        <translation>Save a step file</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>行が長すぎます。</source>
        <translation>A line is too long.</translation>
    </message>
    <message>
        <source>%1 列目の値 %2 は整数ではありません。</source>
        <translation>The value %2 in column %1 is not an integer.</translation>
    </message>
    <message>
        <source>%1 列目の値 %2 はマスの値ではありません。</source>
        <translation>The value %2 in column %1 is not a cell value.</translation>
    </message>
    <message>
        <source>見出し %1 に手順数がありません。</source>
        <translation>The header %1 holds no step count.</translation>
    </message>
    <message>
        <source>手順数 %1 は 0 から 100 の整数ではありません。</source>
        <translation>The step count %1 is not an integer from 0 to 100.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（手順 %1 まであるはずです）。</source>
        <translation>The file ends early (it should hold steps up to %1).</translation>
    </message>
    <message>
        <source>手順番号 %1 は整数ではありません。</source>
        <translation>The step number %1 is not an integer.</translation>
    </message>
    <message>
        <source>区切りの「,」が 9 個ありません。</source>
        <translation>The line does not hold 9 separating commas.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（盤の %1 行目がありません）。</source>
        <translation>The file ends early (row %1 of the grid is missing).</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（モードの行がありません）。</source>
        <translation>The file ends early (the line of the mode is missing).</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（メモの行がありません）。</source>
        <translation>The file ends early (the line of the memo is missing).</translation>
    </message>
</context>
<context>
    <name>GenerateCommands</name>
    <message>
        <source>練習：%1</source>
        <translation>Practice: %1</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making a puzzle…</translation>
    </message>
    <message>
        <source>問題を作っています…（%1 回目）</source>
        <translation>Making a puzzle… (try %1)</translation>
    </message>
    <message>
        <source>問題集を作っています…</source>
        <translation>Making a booklet…</translation>
    </message>
    <message>
        <source>問題集を作っています…（%1 / %2）</source>
        <translation>Making a booklet… (%1 / %2)</translation>
    </message>
    <message>
        <source>問題集 %1</source>
        <translation>Booklet %1</translation>
    </message>
    <message>
        <source>印刷を始められません。</source>
        <translation>Printing cannot start.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>マスメ（数独）の説明</source>
        <translation>Masume (Sudoku) Help</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>qrc:/help/masume.html</source>
        <extracomment>The help page built into the program for this language.</extracomment>
        <translation>qrc:/help/masume_en.html</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>ja</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>と</source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>印刷を始められません。</source>
        <translation>Printing cannot start.</translation>
    </message>
    <message>
        <source>ﾍﾞｰｼｯｸ</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>X（対角線あり）</source>
        <translation>X (with diagonals)</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>   </translation>
    </message>
    <message>
        <source>画像を保存します。</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>PNG File(*.png)</source>
        <translation>PNG File (*.png)</translation>
    </message>
    <message>
        <source>「%1」に保存できません。
%2</source>
        <translation>Cannot save to &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>PathCommands</name>
    <message>
        <source>解答手順を調べています…</source>
        <translation>Finding the solution path…</translation>
    </message>
    <message>
        <source>手順が100に達したので、%1 手のうち %2 手だけ進めました。「解析」→「盤面から続ける」（Ctrl+R）で、今の盤面を新しい問題として続けられます。</source>
        <translation>The record has reached 100 steps, so only %2 of the %1 steps were recorded. Analysis → Continue from Board (Ctrl+R) takes the board on show as a new puzzle to go on with.</translation>
    </message>
    <message>
        <source>解答手順を書き出します。</source>
        <translation>Export the solution path</translation>
    </message>
    <message>
        <source>HTML File(*.html)</source>
        <translation>HTML File (*.html)</translation>
    </message>
    <message>
        <source>「%1」に書き出せません。
%2</source>
        <translation>Cannot write to &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>PuzzleChoices</name>
    <message>
        <source>180°回転</source>
        <translation>180° rotation</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>対角線対称</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>問題として読めません。読める形は、81文字の1行、9文字ずつの9行（.sdk）、Simple Sudoku の枠付きの盤（.ss）、HoDoKu の候補付きの盤です。</source>
        <translation>This is not a puzzle that can be read. The forms read are: one line of 81 characters, nine lines of 9 characters (.sdk), Simple Sudoku&apos;s framed grid (.ss) and HoDoKu&apos;s grid with candidates.</translation>
    </message>
    <message>
        <source>テキストが大きすぎます（1 MB まで）。問題として読めません。</source>
        <translation>The text is too large (1 MB at most). It cannot be read as a puzzle.</translation>
    </message>
    <message>
        <source>問題に数字が一つもありません。</source>
        <translation>The puzzle holds no digit at all.</translation>
    </message>
    <message>
        <source>テキストの%1行目は問題の行に見えますが、マスが%2個あります。1行の形なら81個、9行の形なら1行に9個のマスが要ります。</source>
        <translation>Line %1 of the text looks like a puzzle line but holds %2 cells. A one-line puzzle needs 81 cells; a nine-line puzzle, 9 cells a line.</translation>
    </message>
    <message>
        <source>テキストの%1行目は問題の行に見えますが、%2個のマスの後に読めない文字があります。1行の形なら81個、9行の形なら1行に9個のマスが要ります。</source>
        <translation>Line %1 of the text looks like a puzzle line, but after %2 cells comes a character that cannot be read. A one-line puzzle needs 81 cells; a nine-line puzzle, 9 cells a line.</translation>
    </message>
    <message>
        <source>盤の行が%1行しかありません（9行要ります）。テキストの%2行目で途切れています。</source>
        <translation>The grid has only %1 rows (it needs 9). It breaks off at line %2 of the text.</translation>
    </message>
    <message>
        <source>盤の行が%1行しかありません（9行要ります）。</source>
        <translation>The grid has only %1 rows (it needs 9).</translation>
    </message>
    <message>
        <source>%1に %2 が%3つあります（%4）。</source>
        <translation>%1 holds %2 %3 times (%4).</translation>
    </message>
    <message>
        <source>テキストの%1行目の区切り線の位置が違います（その前に盤の行が%2行あります。区切り線は3行ごとです）。</source>
        <translation>The separating line at line %1 of the text is in the wrong place (%2 grid rows come before it; a separating line comes every 3 rows).</translation>
    </message>
    <message>
        <source>テキストの%1行目は候補付きの盤の行に見えますが、マスが%2個あります（9個要ります）。</source>
        <translation>Line %1 of the text looks like a row of a grid with candidates, but holds %2 cells (it needs 9).</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>ファイルまたはフォルダがありません。</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>アクセスする権限がありません。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>この操作は許されていません。</source>
        <translation>This operation is not permitted.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>途中にフォルダでないものがあります。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えました。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、輪になっています。</source>
        <translation>Too many symbolic links, or a loop of them.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Something of that name exists already.</translation>
    </message>
    <message>
        <source>ほかで使われています。</source>
        <translation>It is in use elsewhere.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>読み書きに失敗しました（入出力エラー）。</source>
        <translation>Reading or writing failed (input/output error).</translation>
    </message>
    <message>
        <source>装置がありません。</source>
        <translation>No such device.</translation>
    </message>
    <message>
        <source>別のファイルシステムへは移せません。</source>
        <translation>It cannot be moved to another file system.</translation>
    </message>
    <message>
        <source>ファイル名か操作が正しくありません。</source>
        <translation>The file name or the operation is not valid.</translation>
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>ネットワーク上のファイルが見えなくなりました。</source>
        <translation>The file on the network is no longer reachable.</translation>
    </message>
    <message>
        <source>一時的に使えません。時間をおいてもう一度試してください。</source>
        <translation>Temporarily unavailable. Please try again later.</translation>
    </message>
    <message>
        <source>途中で中断されました。</source>
        <translation>It was interrupted.</translation>
    </message>
    <message>
        <source>システムのエラーです（エラー番号 %1）。</source>
        <translation>A system error (error number %1).</translation>
    </message>
</context>
<context>
    <name>TextCommands</name>
    <message>
        <source>問題を読み込みます。</source>
        <translation>Import a puzzle</translation>
    </message>
    <message>
        <source>Puzzle Text(*.sdk *.ss *.txt)</source>
        <translation>Puzzle Text (*.sdk *.ss *.txt)</translation>
    </message>
    <message>
        <source>All File(*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>これは B（ﾍﾞｰｼｯｸ）の問題としてなら読めます。B モードで取り込みますか？</source>
        <translation>This can be read as a B (Basic) puzzle. Take it in Basic mode?</translation>
    </message>
</context>
<context>
    <name>masume::BookletDialog</name>
    <message>
        <source>問題集を印刷</source>
        <translation>Print Booklet</translation>
    </message>
    <message>
        <source>最後に解答を付ける(&amp;A)</source>
        <translation>Add the &amp;answers at the end</translation>
    </message>
    <message>
        <source>見出しに SE 評価を入れる(&amp;R)</source>
        <translation>Put the SE &amp;rating in the headings</translation>
    </message>
    <message>
        <source>問題の数(&amp;N)：</source>
        <translation>&amp;Number of puzzles:</translation>
    </message>
    <message>
        <source>1ページの問題数(&amp;P)：</source>
        <translation>Puzzles a &amp;page:</translation>
    </message>
</context>
<context>
    <name>masume::BusyNote</name>
    <message>
        <source>計算中…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>計算中</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>計算をやめます。（Esc）</source>
        <translation>Stops the work. (Esc)</translation>
    </message>
</context>
<context>
    <name>masume::ColourDialog</name>
    <message>
        <source>文字色設定</source>
        <translation>Text Colours</translation>
    </message>
    <message>
        <source>表示文字色を選択・指定してください。</source>
        <translation>Please choose the text colours.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>123問題設定文字</source>
        <translation>123 Given digits</translation>
    </message>
    <message>
        <source>123解答文字</source>
        <translation>123 Solved digits</translation>
    </message>
    <message>
        <source>123選択文字</source>
        <translation>123 Placed digits</translation>
    </message>
    <message>
        <source>12候補文字</source>
        <translation>12 Two candidates</translation>
    </message>
    <message>
        <source>その他候補文字</source>
        <translation>Other candidates</translation>
    </message>
</context>
<context>
    <name>masume::DifficultyWindow</name>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>使った解き方と回数</source>
        <translation>Techniques used and how often</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>この問題には解がありません。</source>
        <translation>This puzzle has no solution.</translation>
    </message>
    <message>
        <source>この問題には解が複数あるので、論理だけでは解けません。</source>
        <translation>This puzzle has more than one solution, so logic alone cannot solve it.</translation>
    </message>
    <message>
        <source>このプログラムの解き方では最後まで解けません。途中までの手順：
</source>
        <translation>The techniques of this program do not solve it to the end. The steps as far as they go:
</translation>
    </message>
    <message>
        <source>点数：%1（%2 手）</source>
        <translation>Score: %1 (%2 steps)</translation>
    </message>
    <message>
        <source>
SE 評価（推定）：%1</source>
        <translation>
SE rating (estimate): %1</translation>
    </message>
    <message>
        <source>
いちばん難しい解き方：%1</source>
        <translation>
Hardest technique: %1</translation>
    </message>
    <message>
        <source>盤面が変わりました</source>
        <translation>The board has changed</translation>
    </message>
    <message>
        <source>新しい盤面の難易度を調べています…</source>
        <translation>Rating the new board…</translation>
    </message>
    <message>
        <source>難易度を調べるのを中止しました。「難易度」（Ctrl+D）でもう一度調べられます。</source>
        <translation>Rating was stopped. Choose Difficulty (Ctrl+D) to rate the puzzle again.</translation>
    </message>
</context>
<context>
    <name>masume::HintWindow</name>
    <message>
        <source>短く表示</source>
        <translation>Show Less</translation>
    </message>
    <message>
        <source>すべて表示</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>ヒント：</source>
        <translation>Hint: </translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>この一手を手順として記録します。</source>
        <translation>Records this step in the record.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>縮めずに、推論のすべてを表示します。</source>
        <translation>Shows the whole reasoning, not shortened.</translation>
    </message>
    <message>
        <source>前</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>前の枝（または全体）を盤に示します。</source>
        <translation>Shows the previous branch, or the overview, on the board.</translation>
    </message>
    <message>
        <source>次</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次の枝（または全体）を盤に示します。</source>
        <translation>Shows the next branch, or the overview, on the board.</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>枝 %1/%2：%3=%4 と仮定</source>
        <translation>Branch %1/%2: assume %3=%4</translation>
    </message>
    <message>
        <source>枝 %1/%2：%3≠%4 と仮定</source>
        <translation>Branch %1/%2: assume %3≠%4</translation>
    </message>
</context>
<context>
    <name>masume::MainWindow</name>
    <message>
        <source>なぜ？（%1）</source>
        <translation>Why? (%1)</translation>
    </message>
    <message>
        <source>%1 の %2 について、消せる理由か、解の数字であることを示します。</source>
        <translation>Shows why %2 can be removed from %1, or that it is the solution&apos;s digit there.</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ｽﾃｯﾌﾟ %1。</source>
        <translation>Step %1. </translation>
    </message>
    <message>
        <source>%1行：</source>
        <translation>Row %1: </translation>
    </message>
    <message>
        <source>・</source>
        <extracomment>An open cell, when the board is read out.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>ｽﾃｯﾌﾟ：&#x3000;</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>マスメ（数独）&#x3000;Masume.exe&#x3000;Ver %1 2006.7</source>
        <translation>Masume (Sudoku)  Masume.exe  Ver %1 2006.7</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>新しい問題(&amp;N)…</source>
        <translation>&amp;New Puzzle…</translation>
    </message>
    <message>
        <source>問題集を印刷(&amp;B)…</source>
        <translation>Print &amp;Booklet…</translation>
    </message>
    <message>
        <source>読み込み(&amp;I)…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>印刷(&amp;P)…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>画像として保存(&amp;G)…</source>
        <translation>Save as Ima&amp;ge…</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>問題を貼り付け(&amp;P)</source>
        <translation>&amp;Paste Puzzle</translation>
    </message>
    <message>
        <source>問題をコピー(&amp;C)</source>
        <translation>&amp;Copy Puzzle</translation>
    </message>
    <message>
        <source>候補付きでコピー(&amp;K)</source>
        <translation>Copy &amp;with Candidates</translation>
    </message>
    <message>
        <source>同じ数字を強調(&amp;S)</source>
        <translation>Highlight &amp;Same Digit</translation>
    </message>
    <message>
        <source>対角線を表示(&amp;D)</source>
        <translation>Show &amp;Diagonals</translation>
    </message>
    <message>
        <source>進(&amp;N)</source>
        <translation>S&amp;tep</translation>
    </message>
    <message>
        <source>記録を再生(&amp;R)</source>
        <translation>&amp;Replay Record</translation>
    </message>
    <message>
        <source>戻(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>最初(&amp;F)</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>文字色(&amp;C)</source>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>ヒントを適用(&amp;A)</source>
        <translation>&amp;Apply Hint</translation>
    </message>
    <message>
        <source>解の個数(&amp;U)</source>
        <translation>Co&amp;unt Solutions</translation>
    </message>
    <message>
        <source>盤面から続ける(&amp;R)</source>
        <translation>Continue from Boa&amp;rd</translation>
    </message>
    <message>
        <source>難易度(&amp;D)</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>解答手順(&amp;P)</source>
        <translation>Solution &amp;Path</translation>
    </message>
    <message>
        <source>説明(&amp;S)</source>
        <translation>Help &amp;Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <extracomment>Both names, so that a user who reads neither language on show finds it.</extracomment>
        <translation>言語 / Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <extracomment>The name of the Japanese language in Japanese, whatever the language on show.</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of the English language in English, whatever the language on show.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Dataファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>手順ﾌｧｲﾙ(&amp;T)</source>
        <translation>S&amp;teps</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ボタン列</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>終了します。</source>
        <translation>Quits the program.</translation>
    </message>
    <message>
        <source>ｸﾘｱ</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>作業データを全クリアーします。</source>
        <translation>Clears all the work.</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>手動入力データーを確定します。</source>
        <translation>Takes the digits entered as the puzzle, step 0.</translation>
    </message>
    <message>
        <source>ﾁｪｯｸ</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>結果を確認します。</source>
        <translation>Checks the result.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>最初</source>
        <translation>First</translation>
    </message>
    <message>
        <source>戻</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ﾓｰﾄﾞ</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>ﾓｰﾄﾞ B（ﾍﾞｰｼｯｸ）</source>
        <translation>Mode B (Basic)</translation>
    </message>
    <message>
        <source>ﾓｰﾄﾞ X（対角線あり）</source>
        <translation>Mode X (with diagonals)</translation>
    </message>
    <message>
        <source>問題種類を設定します。（ﾍﾞｰｼｯｸ、X別）</source>
        <translation>Sets the kind of puzzle (Basic, or X with diagonals).</translation>
    </message>
    <message>
        <source>ｽﾃｯﾌﾟ表示</source>
        <translation>Step display</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名：</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>メモ：</source>
        <translation>Memo:</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>初期化(&amp;I)</source>
        <translation>St&amp;art</translation>
    </message>
</context>
<context>
    <name>masume::NewPuzzleDialog</name>
    <message>
        <source>新しい問題</source>
        <translation>New Puzzle</translation>
    </message>
</context>
<context>
    <name>masume::PathWindow</name>
    <message>
        <source>解答手順</source>
        <translation>Solution Path</translation>
    </message>
    <message>
        <source>解答手順の一手ずつ</source>
        <translation>The solution path, step by step</translation>
    </message>
    <message>
        <source>選んだ手の説明</source>
        <translation>The chosen step explained</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>★：いちばん難しい部分の手</source>
        <translation>★: a step of the hardest part</translation>
    </message>
    <message>
        <source>ここまで進める</source>
        <translation>Go up to Here</translation>
    </message>
    <message>
        <source>最初の手から選んだ手までを、1手ずつ手順として記録します。</source>
        <translation>Records the steps from the first up to the chosen one, each as a step of its own.</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>解答手順を、盤の図の付いたHTMLファイルに書き出します。</source>
        <translation>Writes the solution path to an HTML file, with a picture of the board for each step.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>盤面が変わりました</source>
        <translation>The board has changed</translation>
    </message>
    <message>
        <source>解答手順を調べるのを中止しました。「解答手順」（Ctrl+L）でもう一度調べられます。</source>
        <translation>The search for the solution path was stopped. Choose Solution Path (Ctrl+L) to find it again.</translation>
    </message>
    <message>
        <source>新しい盤面の解答手順を調べています…</source>
        <translation>Finding the solution path of the new board…</translation>
    </message>
    <message>
        <source>点数：%1（%2 手）</source>
        <translation>Score: %1 (%2 steps)</translation>
    </message>
    <message>
        <source>この手順で最後まで解けます。</source>
        <translation>These steps solve the board to the end.</translation>
    </message>
    <message>
        <source>この盤面から論理で進める一手が見つかりません。</source>
        <translation>No logical step can be found from this board.</translation>
    </message>
    <message>
        <source>このプログラムの解き方では最後まで解けません（%1 手まで）。</source>
        <translation>The techniques of this program do not solve it to the end (up to step %1).</translation>
    </message>
    <message>
        <source>いちばん難しい部分（★）：%1の %2 手</source>
        <translation>Hardest part (★): %2 steps of %1</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>解き方ごとの手数：</source>
        <translation>Steps by technique: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>いちばん難しい部分の手です。</source>
        <translation>A step of the hardest part.</translation>
    </message>
    <message>
        <source>手を選ぶと、その手の前の盤面と印を盤に示します。</source>
        <translation>Choose a step to see, on the board, the position it was found in and its marks.</translation>
    </message>
    <message>
        <source>%1 手目　%2：</source>
        <translation>Step %1, %2: </translation>
    </message>
</context>
<context>
    <name>masume::PuzzleChoices</name>
    <message>
        <source>練習する手筋(&amp;T)：</source>
        <translation>Practise a &amp;technique:</translation>
    </message>
    <message>
        <source>なし（難易度で作る）</source>
        <translation>None (made by level)</translation>
    </message>
    <message>
        <source>B（ﾍﾞｰｼｯｸ）</source>
        <translation>B (Basic)</translation>
    </message>
    <message>
        <source>X（対角線あり）</source>
        <translation>X (with diagonals)</translation>
    </message>
    <message>
        <source>空なら新しく選びます</source>
        <translation>empty: a new one is chosen</translation>
    </message>
    <message>
        <source>難易度(&amp;L)：</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>モード：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>配置の対称(&amp;Y)：</source>
        <translation>S&amp;ymmetry:</translation>
    </message>
    <message>
        <source>シード(&amp;E)：</source>
        <translation>S&amp;eed:</translation>
    </message>
</context>
<context>
    <name>masume::VersionDialog</name>
    <message>
        <source>Version&#x3000;Infomation</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Masume.exe</source>
        <translation>Masume</translation>
    </message>
    <message>
        <source>Ｖｅｒ %1   2006.7</source>
        <translation>Ver %1   2006.7</translation>
    </message>
    <message>
        <source>連絡先：Masume 開発チーム</source>
        <translation>Contact: the Masume developers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
