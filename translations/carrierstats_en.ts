<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BandLevels</name>
    <message>
        <source>%1 は計算したエネルギーの範囲 (%2 ～ %3 eV) より上にあり、描かれていません</source>
        <translation>%1 lies above the computed energies (%2 to %3 eV) and is not drawn</translation>
    </message>
    <message>
        <source>%1 は計算したエネルギーの範囲 (%2 ～ %3 eV) より下にあり、描かれていません</source>
        <translation>%1 lies below the computed energies (%2 to %3 eV) and is not drawn</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>同じ名前のファイルがあります。置き換えるには --force を付けてください</source>
        <translation>A file of that name is there already. Add --force to replace it</translation>
    </message>
</context>
<context>
    <name>ChartAnnotations</name>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; = %2 cm&lt;sup&gt;−3&lt;/sup&gt;&lt;br&gt;%3 = %4&lt;br&gt;%5 = %6</source>
        <translation>&lt;i&gt;%1&lt;/i&gt; = %2 cm&lt;sup&gt;−3&lt;/sup&gt;&lt;br&gt;%3 = %4&lt;br&gt;%5 = %6</translation>
    </message>
</context>
<context>
    <name>ChartCsv</name>
    <message>
        <source>系列</source>
        <translation>Series</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>T = %1 K: E_F − E_V = %2 eV, n = %3 cm⁻³, p = %4 cm⁻³, %5</source>
        <translation>T = %1 K: E_F − E_V = %2 eV, n = %3 cm⁻³, p = %4 cm⁻³, %5</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>E = %1 eV, %2 = %3</source>
        <translation>E = %1 eV, %2 = %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>E_F = %1 eV</source>
        <translation>E_F = %1 eV</translation>
    </message>
</context>
<context>
    <name>MaterialParametersWindow</name>
    <message>
        <source>不純物半導体のページの既定の不純物:</source>
        <translation>Default dopants on the “Doped semiconductor” page:</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
    <message>
        <source>計算の注記</source>
        <translation>Notes on the run</translation>
    </message>
</context>
<context>
    <name>RunCaption</name>
    <message>
        <source>表示中の計算</source>
        <translation>Run shown</translation>
    </message>
    <message>
        <source>まだ計算していません</source>
        <translation>Nothing computed yet</translation>
    </message>
</context>
<context>
    <name>SaveErrorReason</name>
    <message>
        <source>保存先のフォルダ「%1」がありません。</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>「%1」はフォルダではなくファイルです。</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>「%1」はフォルダです。別のファイル名を選んでください。</source>
        <translation>“%1” is a folder. Choose another file name.</translation>
    </message>
    <message>
        <source>フォルダ「%1」に書き込む権限がありません。</source>
        <translation>You have no permission to write into the folder “%1”.</translation>
    </message>
    <message>
        <source>ファイル「%1」は書き込みが禁止されています。</source>
        <translation>The file “%1” is write-protected.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした。</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>書き終えたファイルを「%1」の名前に置き換えられませんでした。</source>
        <translation>The finished file could not be renamed to “%1”.</translation>
    </message>
    <message>
        <source>システムの資源（同時に開けるファイルの数など）が足りません。</source>
        <translation>The system is short of resources (such as the number of files open at once).</translation>
    </message>
    <message>
        <source>ファイルの権限を設定できませんでした。</source>
        <translation>The file&apos;s permissions could not be set.</translation>
    </message>
    <message>
        <source>ファイルを作れませんでした。</source>
        <translation>The file could not be created.</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>画像の形式はファイル名の拡張子 .png、.svg、.pdf で選んでください</source>
        <translation>Choose the image format with the file name extension: .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>PNG 画像を書き出せません</source>
        <translation>The PNG image cannot be written</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>ほか %1 件</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>設定ファイル %1 の自分の材料のうち、次のものは使えないため読み込みませんでした。これらは材料ファイル %2 には移さず、設定ファイルにだけ残ります。</source>
        <translation>Of your own materials in the settings file %1, the following could not be used and were not loaded. They are not moved to the materials file %2 and stay only in the settings file.</translation>
    </message>
    <message>
        <source>材料ファイル %1 の自分の材料のうち、次のものは使えないため読み込みませんでした。これらはファイルにそのまま残ります。</source>
        <translation>These of your own materials in the materials file %1 cannot be used and were not loaded. They stay in the file as they are.</translation>
    </message>
</context>
<context>
    <name>UserMaterialStore</name>
    <message>
        <source>名前がないか、文字列ではありません</source>
        <translation>The name is missing or not a string</translation>
    </message>
    <message>
        <source>%1 の値がないか、文字列ではありません</source>
        <translation>The value of %1 is missing or not a string</translation>
    </message>
    <message>
        <source>%1 番目（「%2」）: %3</source>
        <translation>Entry %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>材料ファイルの %1 行目に書式の誤りがあり、材料をひとつも読めませんでした</source>
        <translation>The materials file has a format error in line %1; no material could be read</translation>
    </message>
    <message>
        <source>材料ファイルに材料の一覧「%1」がありません</source>
        <translation>The materials file has no list of materials “%1”</translation>
    </message>
    <message>
        <source>%1 番目: 名前と値の組ではありません</source>
        <translation>Entry %1: not a set of names and values</translation>
    </message>
    <message>
        <source>「%1」は材料の番号として読めません</source>
        <translation>“%1” cannot be read as a material&apos;s number</translation>
    </message>
    <message>
        <source>設定ファイルの書式に誤りがあり、読めたところまでを使いました</source>
        <translation>The settings file has a format error; what could be read is used</translation>
    </message>
    <message>
        <source>材料ファイル %1 は通常のファイルではないため、読むことも保存することもしません</source>
        <translation>The materials file %1 is not a regular file: it is neither read nor saved to</translation>
    </message>
    <message>
        <source>材料ファイル %1 は %2 MB を超えるため、読むことも保存することもしません</source>
        <translation>The materials file %1 is larger than %2 MB: it is neither read nor saved to</translation>
    </message>
    <message>
        <source>材料ファイル %1 を読めませんでした</source>
        <translation>The materials file %1 could not be read</translation>
    </message>
    <message>
        <source>%1。次に材料を保存する前に、このファイルを同じフォルダに %2.bad-日付-時刻 として残します</source>
        <translation>%1. Before materials are next saved, this file is kept in the same folder as %2.bad-DATE-TIME</translation>
    </message>
    <message>
        <source>材料ファイル %1 は別のウィンドウが保存しているところです。少し待ってからもう一度試してください</source>
        <translation>Another window is saving the materials file %1. Wait a moment and try again</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ロックファイルを作れません</source>
        <translation>the lock file cannot be made</translation>
    </message>
    <message>
        <source>材料ファイル %1 に書き込めませんでした: %2</source>
        <translation>Could not write the materials file %1: %2</translation>
    </message>
    <message>
        <source>「%1」は材料ファイルにありません。別のウィンドウで削除されたようです</source>
        <translation>“%1” is not in the materials file. Another window seems to have deleted it</translation>
    </message>
    <message>
        <source>読めなかった材料ファイル %1 を %2 として残せなかったため、保存しませんでした</source>
        <translation>The unreadable materials file %1 could not be kept as %2, so nothing was saved</translation>
    </message>
</context>
<context>
    <name>carrierstats::ChartDataTable</name>
    <message>
        <source>系列</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>carrierstats::ChartView</name>
    <message>
        <source>PNG 画像、2 倍の大きさ (*.png)</source>
        <translation>PNG image, double size (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>画像を保存…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>データをCSVで保存…</source>
        <translation>Save data as CSV…</translation>
    </message>
    <message>
        <source>このページの図をすべて保存…</source>
        <translation>Save all charts on this page…</translation>
    </message>
    <message>
        <source>対数目盛</source>
        <translation>Logarithmic scale</translation>
    </message>
    <message>
        <source>発表用の表示</source>
        <translation>Presentation view</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>データをCSVで保存</source>
        <translation>Save data as CSV</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>このページの図をすべて保存</source>
        <translation>Save all charts on this page</translation>
    </message>
    <message>
        <source>%1 には同じ名前のファイルが %2 個あります。置き換えますか？</source>
        <translation>%1 already contains %2 files with these names. Replace them?</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。
%2</source>
        <translation>%1 could not be saved.
%2</translation>
    </message>
    <message>
        <source>曲線を残す</source>
        <translation>Keep curves</translation>
    </message>
    <message>
        <source>残した曲線を消去</source>
        <translation>Clear kept curves</translation>
    </message>
    <message>
        <source>残した曲線 %1: %2 (%3)</source>
        <translation>Kept curves %1: %2 (%3)</translation>
    </message>
    <message>
        <source>データを表で表示…</source>
        <translation>Show data as table…</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>計算後も拡大を保つ</source>
        <translation>Keep the zoom for new runs</translation>
    </message>
    <message>
        <source>%1 個のファイルを %2 に保存しました。</source>
        <translation>Saved %1 files in %2.</translation>
    </message>
</context>
<context>
    <name>carrierstats::CurveKeeping</name>
    <message>
        <source>残す</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>このページはまだ計算していないので、残す曲線がありません。</source>
        <translation>This page has not been computed yet: there are no curves to keep.</translation>
    </message>
    <message>
        <source>残しました: %1</source>
        <translation>Kept: %1</translation>
    </message>
    <message>
        <source>残した曲線を消しました。</source>
        <translation>The kept curves were cleared.</translation>
    </message>
    <message>
        <source>%1 組を残しました（前に残した曲線と入れ替え）。</source>
        <translation>Kept %1 sets (in place of those kept before).</translation>
    </message>
    <message>
        <source>この材料と準位で N_D、N_A = 1E14 … 1E18 cm-3 の 10 組を計算して残します（教科書の図）</source>
        <translation>Computes and keeps 10 sets with N_D, N_A = 1E14 … 1E18 cm⁻³ for this material and these levels (the textbook figure)</translation>
    </message>
    <message>
        <source>残した曲線: %1 組</source>
        <translation>Kept curves: %1 sets</translation>
    </message>
    <message>
        <source>%1 組までなので、最も古いものを消しました: %2</source>
        <translation>At most %1 are kept, so the oldest went: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>表示しているページの曲線を残し、次の計算と重ねて描きます（Ctrl+K、8 組まで）</source>
        <translation>Keeps the current page&apos;s curves and overlays them on later runs (Ctrl+K, up to 8 sets)</translation>
    </message>
    <message>
        <source>表示しているページに残した曲線をすべて消します（Ctrl+Shift+K）</source>
        <translation>Clears all curves kept on the current page (Ctrl+Shift+K)</translation>
    </message>
</context>
<context>
    <name>carrierstats::LaboratoryViewer</name>
    <message>
        <source>Viewer of Hyper Text Markup Language</source>
        <translation>Laboratory and help</translation>
    </message>
    <message>
        <source>Yuzuhara Laboraty</source>
        <translation>Yuzuhara Laboratory</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>環境変数のアドレス「%1」は使えません</source>
        <translation>The address “%1” from the environment cannot be used</translation>
    </message>
    <message>
        <source>環境変数 %1 の「%2」は開けるアドレスではないため、既定の研究室ページを開きます</source>
        <translation>“%2” in the environment variable %1 is not an address that can be opened; the default laboratory page is shown instead</translation>
    </message>
    <message>
        <source>ページが見つかりません: %1</source>
        <translation>Page not found: %1</translation>
    </message>
    <message>
        <source>メールソフトで開きました: %1</source>
        <translation>Opened in the mail program: %1</translation>
    </message>
    <message>
        <source>ブラウザで開きました: %1</source>
        <translation>Opened in the browser: %1</translation>
    </message>
    <message>
        <source>メールソフトを起動できませんでした: %1</source>
        <translation>The mail program could not be started: %1</translation>
    </message>
    <message>
        <source>ブラウザを起動できませんでした: %1</source>
        <translation>The browser could not be started: %1</translation>
    </message>
    <message>
        <source>この種類のアドレスは開けません: %1</source>
        <translation>Addresses of this kind cannot be opened: %1</translation>
    </message>
    <message>
        <source>表示の言語（次に起動したときから）</source>
        <translation>Language (from the next start)</translation>
    </message>
    <message>
        <source>表示の言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>この言語で表示しています</source>
        <translation>The current language</translation>
    </message>
    <message>
        <source>次に起動したときから、選んだ言語で表示します</source>
        <translation>The chosen language is used from the next start</translation>
    </message>
</context>
<context>
    <name>carrierstats::LiveExploration</name>
    <message>
        <source>ドナー密度のスライダー</source>
        <translation>Donor concentration slider</translation>
    </message>
    <message>
        <source>アクセプタ密度のスライダー</source>
        <translation>Acceptor concentration slider</translation>
    </message>
    <message>
        <source>温度のスライダー</source>
        <translation>Temperature slider</translation>
    </message>
    <message>
        <source>フェルミ準位を動かすと、その値でこのページを計算します（5 meV 刻み）。グラフのフェルミ準位の線もマウスで上下に動かせます</source>
        <translation>Drag to recompute this page at that Fermi level (5 meV steps). The Fermi-level line in the charts can also be dragged up and down</translation>
    </message>
    <message>
        <source>フェルミ準位のスライダー</source>
        <translation>Fermi level slider</translation>
    </message>
    <message>
        <source>温度を動かすと、表示しているページをその温度で計算します（1 K 刻み）</source>
        <translation>Drag to recompute the current page at that temperature (1 K steps)</translation>
    </message>
    <message>
        <source>密度を対数目盛で動かすと、その値でこのページを計算します（1 桁を 10 段、左端は 0）</source>
        <translation>Drag to recompute this page at that concentration, on a logarithmic scale (10 steps per decade; the left end is 0)</translation>
    </message>
</context>
<context>
    <name>carrierstats::MainWindow</name>
    <message>
        <source>「%1」は削除されました — 削除前の値で計算します</source>
        <translation>“%1” was deleted — computing with its values from before</translation>
    </message>
    <message>
        <source>半導体の名前がありません — %1 で計算します</source>
        <translation>No semiconductor name — computing with %1</translation>
    </message>
    <message>
        <source>「%1」は一覧にありません — %2 で計算します</source>
        <translation>“%1” is not in the list — computing with %2</translation>
    </message>
    <message>
        <source>読めなかった材料ファイルは %1 として残し、新しい材料ファイルに保存しました</source>
        <translation>The unreadable materials file was kept as %1, and a new materials file was saved</translation>
    </message>
    <message>
        <source>材料ファイル %1 がほかで変更されたため、読み込み直しました</source>
        <translation>The materials file %1 was changed elsewhere and has been read again</translation>
    </message>
</context>
<context>
    <name>carrierstats::MaterialParametersWindow</name>
    <message>
        <source>材料パラメータ</source>
        <translation>Material parameters</translation>
    </message>
    <message>
        <source>材料の削除</source>
        <translation>Delete material</translation>
    </message>
    <message>
        <source>材料「%1」を削除しますか？</source>
        <translation>Delete the material “%1”?</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E_g(0) [eV]</source>
        <translation>E_g(0) [eV]</translation>
    </message>
    <message>
        <source>α [eV/K]</source>
        <translation>α [eV/K]</translation>
    </message>
    <message>
        <source>β [K]</source>
        <translation>β [K]</translation>
    </message>
    <message>
        <source>m_e*/m0</source>
        <translation>m_e*/m0</translation>
    </message>
    <message>
        <source>m_h*/m0</source>
        <translation>m_h*/m0</translation>
    </message>
    <message>
        <source>E_g(T) [eV]</source>
        <translation>E_g(T) [eV]</translation>
    </message>
    <message>
        <source>N_c [cm-3]</source>
        <translation>N_c [cm⁻³]</translation>
    </message>
    <message>
        <source>N_v [cm-3]</source>
        <translation>N_v [cm⁻³]</translation>
    </message>
    <message>
        <source>n_i [cm-3]</source>
        <translation>n_i [cm⁻³]</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>追加...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>編集...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>教科書の値を追加</source>
        <translation>Add textbook values</translation>
    </message>
    <message>
        <source>自分の材料:</source>
        <translation>Your own materials:</translation>
    </message>
    <message>
        <source>E_g(T)、N_c、N_v、n_i は T = %1 K（最後に計算した温度）での値です。n_i はフェルミ・ディラック統計による厳密な値です。</source>
        <translation>E_g(T), N_c, N_v and n_i are the values at T = %1 K (the temperature of the last run). n_i is the exact value from Fermi–Dirac statistics.</translation>
    </message>
    <message>
        <source>自分の材料</source>
        <translation>Your own</translation>
    </message>
    <message>
        <source>組み込み</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>材料の追加</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>材料の編集</source>
        <translation>Edit material</translation>
    </message>
    <message>
        <source>教科書の値の Si, Ge, GaAs はもう一覧にあります</source>
        <translation>The textbook Si, Ge and GaAs are in the list already</translation>
    </message>
    <message>
        <source>Kasap の教科書（第 2 版、表 5.1）の 300 K の N_c, N_v になる Si, Ge, GaAs を自分の材料に加えます</source>
        <translation>Adds Si, Ge and GaAs with the 300 K values of N_c and N_v from Kasap&apos;s textbook (2nd ed., Table 5.1) to your own materials</translation>
    </message>
</context>
<context>
    <name>carrierstats::PresentationView</name>
    <message>
        <source>発表用の表示</source>
        <translation>Presentation view</translation>
    </message>
    <message>
        <source>半導体</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度 T [K]</source>
        <translation>Temperature T [K]</translation>
    </message>
</context>
<context>
    <name>carrierstats::UserMaterialForm</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>（%1 文字まで）</source>
        <translation>(up to %1 characters)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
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
    <name>core</name>
    <message>
        <source>伝導帯中の電子密度分布を示す</source>
        <translation>Zoom into the conduction band</translation>
    </message>
    <message>
        <source>全体の電子密度分布</source>
        <translation>Electrons, whole view</translation>
    </message>
    <message>
        <source>全体の電子密度分布を示す</source>
        <translation>Show all electrons</translation>
    </message>
    <message>
        <source>伝導帯中の電子密度分布(拡大図)</source>
        <translation>Electrons near E_C, close-up</translation>
    </message>
    <message>
        <source>価電子帯中の正孔密度分布を示す</source>
        <translation>Zoom into the valence band</translation>
    </message>
    <message>
        <source>全体の正孔密度分布</source>
        <translation>Holes, whole view</translation>
    </message>
    <message>
        <source>全体の正孔密度分布を示す</source>
        <translation>Show all holes</translation>
    </message>
    <message>
        <source>価電子帯中の正孔密度分布(拡大図)</source>
        <translation>Holes near E_V, close-up</translation>
    </message>
    <message>
        <source>N_D, N_A ≥ Mott 密度:</source>
        <translation>N_D, N_A ≥ Mott density:</translation>
    </message>
    <message>
        <source>この材料の Mott 密度は不明: ΔE は一定</source>
        <translation>No Mott density known: ΔE fixed</translation>
    </message>
    <message>
        <source>P 0.045 eV、B 0.045 eV [SN]。</source>
        <translation>P 0.045 eV, B 0.045 eV [SN].</translation>
    </message>
    <message>
        <source>Si（Ga の位置）0.0058 eV、Zn 0.031 eV [SN]。</source>
        <translation>Si (on the Ga site) 0.0058 eV, Zn 0.031 eV [SN].</translation>
    </message>
    <message>
        <source>P 0.012 eV、B 0.01 eV [SN]。</source>
        <translation>P 0.012 eV, B 0.01 eV [SN].</translation>
    </message>
    <message>
        <source>4H-SiC。N 0.061 eV は六方晶サイトの N（I. G. Ivanov et al., Mater. Sci. Forum 483–485, 511 (2005): 61.35 meV）。立方晶サイトの N は約 0.125 eV（I. G. Ivanov, B. Magnusson, E. Janzén, Phys. Rev. B 67, 165212 (2003)）で、結晶には両方が同じ数だけ入るので、このモデルの一つの準位は浅い方だけを表す。Al 約 0.2 eV（H. Matsuura et al., 低濃度の Al を添加した 4H-SiC の p(T) から）。</source>
        <translation>4H-SiC. N 0.061 eV is N on the hexagonal site (I. G. Ivanov et al., Mater. Sci. Forum 483–485, 511 (2005): 61.35 meV). N on the cubic site lies about 0.125 eV deep (I. G. Ivanov, B. Magnusson, E. Janzén, Phys. Rev. B 67, 165212 (2003)); the crystal holds equal numbers of both, and the model&apos;s single level stands for the shallow one only. Al about 0.2 eV (H. Matsuura et al., from p(T) of 4H-SiC lightly doped with Al).</translation>
    </message>
    <message>
        <source>Si 0.28 eV は DX 中心を含む活性化エネルギー（Y. Taniyasu, M. Kasu, T. Makimoto, Nature 441, 325 (2006)）。浅いドナーとしての Si は 0.0635 eV（T. Neuschl et al., Appl. Phys. Lett. 103 (2013), doi:10.1063/1.4821183）。Mg 0.51 eV は K. B. Nam et al., Appl. Phys. Lett. 83, 878 (2003) の値で、Taniyasu らは約 0.63 eV としている。</source>
        <translation>Si 0.28 eV is the activation energy including the DX centre (Y. Taniyasu, M. Kasu, T. Makimoto, Nature 441, 325 (2006)). Si as a shallow donor lies 0.0635 eV deep (T. Neuschl et al., Appl. Phys. Lett. 103 (2013), doi:10.1063/1.4821183). Mg 0.51 eV is the value of K. B. Nam et al., Appl. Phys. Lett. 83, 878 (2003); Taniyasu et al. give about 0.63 eV.</translation>
    </message>
    <message>
        <source>S 0.107 eV、Zn 0.064 eV [LRS1]。</source>
        <translation>S 0.107 eV, Zn 0.064 eV [LRS1].</translation>
    </message>
    <message>
        <source>Te 0.0036 eV（Te を添加した液相成長 GaSb の 18 K のフォトルミネセンス）。アクセプタは添加した不純物ではなく、Ga が Sb の位置に入った結晶自身の欠陥（Ga_Sb アンチサイト）で、添加しなくても GaSb を p 型にする: 0.032 eV（M. K. Lui et al., Mater. Res. Soc. Symp. Proc. (2003)、ホール効果の温度変化）。</source>
        <translation>Te 0.0036 eV (photoluminescence at 18 K of Te-doped liquid-phase-epitaxy GaSb). The acceptor is not a dopant but a native defect, Ga on the Sb site (the Ga_Sb antisite), which makes even undoped GaSb p-type: 0.032 eV (M. K. Lui et al., Mater. Res. Soc. Symp. Proc. (2003), from the temperature dependence of the Hall effect).</translation>
    </message>
    <message>
        <source>S 0.007 eV（有効質量ドナー）[LRS1]。Zn 0.035 eV は [LRS1] の値だが原論文で確かめられておらず、約 0.046 eV という報告もあって、文献の値が分かれる。</source>
        <translation>S 0.007 eV (effective-mass donor) [LRS1]. Zn 0.035 eV is the value of [LRS1] but is not confirmed in the original paper; about 0.046 eV has also been reported, so the literature disagrees.</translation>
    </message>
    <message>
        <source>Te 0.0007 eV（有効質量ドナー）、Zn 0.01 eV [LRS1]。</source>
        <translation>Te 0.0007 eV (effective-mass donor), Zn 0.01 eV [LRS1].</translation>
    </message>
    <message>
        <source>Al 0.052 eV と N 0.165 eV は B. K. Meyer et al., Phys. Status Solidi B 241, 231 (2004) の光学的な値。N は深いアクセプタ（約 1.3 eV）だとする計算があり（J. L. Lyons, A. Janotti, C. G. Van de Walle, Appl. Phys. Lett. 95, 252105 (2009)）、再現性のある p 型 ZnO はまだ得られていない。N の値は文献で大きく分かれる。</source>
        <translation>Al 0.052 eV and N 0.165 eV are optical values of B. K. Meyer et al., Phys. Status Solidi B 241, 231 (2004). Calculations find N to be a deep acceptor (about 1.3 eV) (J. L. Lyons, A. Janotti, C. G. Van de Walle, Appl. Phys. Lett. 95, 252105 (2009)), and reproducible p-type ZnO has not been achieved yet. The literature&apos;s values for N differ widely.</translation>
    </message>
    <message>
        <source>In 0.014 eV（J. M. Francou, K. Saminadayar, J. L. Pautrat, Phys. Rev. B 41, 12035 (1990)）、P 0.068 eV（E. Molva et al., Phys. Rev. B 30, 3344 (1984)）。</source>
        <translation>In 0.014 eV (J. M. Francou, K. Saminadayar, J. L. Pautrat, Phys. Rev. B 41, 12035 (1990)), P 0.068 eV (E. Molva et al., Phys. Rev. B 30, 3344 (1984)).</translation>
    </message>
    <message>
        <source>S 0.0015 eV（有効質量ドナー）、Zn 0.01 eV [LRS1]。</source>
        <translation>S 0.0015 eV (effective-mass donor), Zn 0.01 eV [LRS1].</translation>
    </message>
    <message>
        <source>ドナー密度 N_D は 0 以上 1E+22 cm-3 以下で入力してください</source>
        <translation>Enter a donor concentration N_D from 0 to 1E+22 cm⁻³</translation>
    </message>
    <message>
        <source>アクセプタ密度 N_A は 0 以上 1E+22 cm-3 以下で入力してください</source>
        <translation>Enter an acceptor concentration N_A from 0 to 1E+22 cm⁻³</translation>
    </message>
    <message>
        <source>ドナーのイオン化エネルギー ΔE_D は 0 より大きく 1 eV 以下で入力してください</source>
        <translation>Enter a donor ionisation energy ΔE_D above 0 and up to 1 eV</translation>
    </message>
    <message>
        <source>アクセプタのイオン化エネルギー ΔE_A は 0 より大きく 1 eV 以下で入力してください</source>
        <translation>Enter an acceptor ionisation energy ΔE_A above 0 and up to 1 eV</translation>
    </message>
    <message>
        <source>凍結領域</source>
        <translation>Freeze-out</translation>
    </message>
    <message>
        <source>飽和領域（外因性）</source>
        <translation>Saturation (extrinsic)</translation>
    </message>
    <message>
        <source>真性領域</source>
        <translation>Intrinsic</translation>
    </message>
    <message>
        <source>補償</source>
        <translation>Compensated</translation>
    </message>
    <message>
        <source>高濃度（このモデルの範囲外）</source>
        <translation>Heavily doped (beyond model)</translation>
    </message>
    <message>
        <source>0 より大きく 10 以下</source>
        <translation>above 0, up to 10</translation>
    </message>
    <message>
        <source>E_g(0) は 0 より大きく 10 eV 以下で入力してください</source>
        <translation>Enter an E_g(0) above 0 and up to 10 eV</translation>
    </message>
    <message>
        <source>0 以上 0.1 以下</source>
        <translation>0 to 0.1</translation>
    </message>
    <message>
        <source>α は 0 以上 0.1 eV/K 以下で入力してください</source>
        <translation>Enter an α from 0 to 0.1 eV/K</translation>
    </message>
    <message>
        <source>0 より大きく 1000000 以下</source>
        <translation>above 0, up to 1000000</translation>
    </message>
    <message>
        <source>β は 0 より大きく 1000000 K 以下で入力してください</source>
        <translation>Enter a β above 0 and up to 1000000 K</translation>
    </message>
    <message>
        <source>0.001 以上 20 以下</source>
        <translation>0.001 to 20</translation>
    </message>
    <message>
        <source>m_e*/m0 は 0.001 以上 20 以下で入力してください</source>
        <translation>Enter an m_e*/m0 from 0.001 to 20</translation>
    </message>
    <message>
        <source>m_h*/m0 は 0.001 以上 20 以下で入力してください</source>
        <translation>Enter an m_h*/m0 from 0.001 to 20</translation>
    </message>
    <message>
        <source>材料の名前を入力してください</source>
        <translation>Enter the material&apos;s name</translation>
    </message>
    <message>
        <source>材料の名前に文字として読めないバイトがあります</source>
        <translation>The material&apos;s name holds bytes that cannot be read as characters</translation>
    </message>
    <message>
        <source>材料の名前に改行やタブなどの制御文字は使えません</source>
        <translation>The material&apos;s name cannot hold control characters such as line breaks or tabs</translation>
    </message>
    <message>
        <source>材料の名前の先頭と末尾には空白を置けません</source>
        <translation>The material&apos;s name cannot begin or end with a space</translation>
    </message>
    <message>
        <source>4H-SiC の値（E_g(300 K) ≈ 3.26 eV、間接遷移型）。伝導帯の底は M 点の 3 つの谷で、m_e*/m0 = 0.37 は谷 1 つの質量、3 つの谷をまとめた状態密度有効質量は 3^(2/3) × 0.37 ≈ 0.77。[Ioffe]</source>
        <translation>Values of 4H-SiC (E_g(300 K) ≈ 3.26 eV, indirect). The bottom of the conduction band is three valleys at M; m_e*/m0 = 0.37 is the mass of one valley, and the density-of-states effective mass of the three together is 3^(2/3) × 0.37 ≈ 0.77. [Ioffe]</translation>
    </message>
    <message>
        <source>直接遷移型（ウルツ鉱型）で、伝導帯の底は Γ 点の谷 1 つ。</source>
        <translation>Direct gap (wurtzite); the bottom of the conduction band is the single valley at Γ.</translation>
    </message>
    <message>
        <source>直接遷移型で、伝導帯の底は Γ 点の谷 1 つ。ただし L 点の谷が約 0.08 eV 上にあり、その状態密度有効質量は Γ 点よりずっと大きいので、300 K で既に L 点の谷の電子の方が Γ 点より多い。このモデルは Γ 点の谷だけを数えるので、N_c と n を小さく見積もる。[Ioffe]</source>
        <translation>Direct gap; the bottom of the conduction band is the single valley at Γ. But the L valleys lie only about 0.08 eV higher, with a much larger density-of-states effective mass, so that at 300 K they already hold more electrons than Γ. This model counts the Γ valley only and so underestimates N_c and n. [Ioffe]</translation>
    </message>
    <message>
        <source>直接遷移型で、伝導帯の底は Γ 点の谷 1 つ。</source>
        <translation>Direct gap; the bottom of the conduction band is the single valley at Γ.</translation>
    </message>
    <message>
        <source>直接遷移型で、伝導帯の底は Γ 点の谷 1 つ。ギャップが狭く、約 966 K で E_g が 0 になる。</source>
        <translation>Direct gap; the bottom of the conduction band is the single valley at Γ. The gap is narrow and closes (E_g = 0) at about 966 K.</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a floating-point number</translation>
    </message>
    <message>
        <source>配列の範囲外の要素を参照しました (インデックス %1, 長さ %2)</source>
        <translation>Array element out of range (index %1, length %2)</translation>
    </message>
    <message>
        <source>キャリア統計の計算に失敗しました (%1)</source>
        <translation>The carrier statistics could not be computed (%1)</translation>
    </message>
    <message>
        <source>材料の名前は %1 文字以内で入力してください</source>
        <translation>Enter a material name of at most %1 characters</translation>
    </message>
    <message>
        <source>%1 を入力してください</source>
        <translation>Enter %1</translation>
    </message>
    <message>
        <source>この E_g(0)、α、β では 1000 K のバンドギャップが %1 eV となり、-1 eV を下回ります（α の単位は eV/K です）</source>
        <translation>With this E_g(0), α and β the band gap at 1000 K would be %1 eV, below −1 eV (α is in eV/K)</translation>
    </message>
    <message>
        <source>「%1」は組み込みの材料の名前なので使えません</source>
        <translation>“%1” is the name of a built-in material and cannot be used</translation>
    </message>
    <message>
        <source>「%1」という名前の材料はすでにあります</source>
        <translation>A material named “%1” exists already</translation>
    </message>
    <message>
        <source>「%1」という材料はありません</source>
        <translation>There is no material “%1”</translation>
    </message>
    <message>
        <source>N_D ≥ Mott 密度 %1 cm-3:</source>
        <translation>N_D ≥ Mott density %1 cm⁻³:</translation>
    </message>
    <message>
        <source>N_A ≥ Mott 密度 %1 cm-3:</source>
        <translation>N_A ≥ Mott density %1 cm⁻³:</translation>
    </message>
    <message>
        <source>既定: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>エネルギー [eV]</source>
        <translation>Energy [eV]</translation>
    </message>
    <message>
        <source>価電子帯</source>
        <translation>Valence band</translation>
    </message>
    <message>
        <source>伝導帯</source>
        <translation>Conduction band</translation>
    </message>
    <message>
        <source>E_F の線</source>
        <translation>E_F line</translation>
    </message>
    <message>
        <source>伝導帯 (ピークまで)</source>
        <translation>Conduction band (up to the peak)</translation>
    </message>
    <message>
        <source>伝導帯 (ピークから)</source>
        <translation>Conduction band (from the peak)</translation>
    </message>
    <message>
        <source>価電子帯 (ピークまで)</source>
        <translation>Valence band (up to the peak)</translation>
    </message>
    <message>
        <source>価電子帯 (ピークから)</source>
        <translation>Valence band (from the peak)</translation>
    </message>
    <message>
        <source>温度 T [K]</source>
        <translation>Temperature T [K]</translation>
    </message>
    <message>
        <source>エネルギー (E_V から) [eV]</source>
        <translation>Energy (from E_V) [eV]</translation>
    </message>
    <message>
        <source>密度 [cm-3]</source>
        <translation>Concentration [cm⁻³]</translation>
    </message>
    <message>
        <source>計算した T</source>
        <translation>T of the run</translation>
    </message>
    <message>
        <source>真性｜飽和</source>
        <translation>intrinsic | saturation</translation>
    </message>
    <message>
        <source>飽和｜凍結</source>
        <translation>saturation | freeze-out</translation>
    </message>
    <message>
        <source>真性｜凍結</source>
        <translation>intrinsic | freeze-out</translation>
    </message>
    <message>
        <source>フェルミ・ディラック分布関数</source>
        <translation>Fermi–Dirac distribution</translation>
    </message>
    <message>
        <source>Z(E)  [cm-3・eV-1]</source>
        <translation>Z(E)  [cm⁻³ eV⁻¹]</translation>
    </message>
    <message>
        <source>n(E)  [cm-3・eV-1]</source>
        <translation>n(E)  [cm⁻³ eV⁻¹]</translation>
    </message>
    <message>
        <source>p(E)  [cm-3・eV-1]</source>
        <translation>p(E)  [cm⁻³ eV⁻¹]</translation>
    </message>
    <message>
        <source>電子密度分布と正孔密度分布</source>
        <translation>Electron and Hole Distributions</translation>
    </message>
    <message>
        <source>半導体の種類</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>星灯大学&#x3000;工学部&#x3000;電気電子工学科&#x3000;柚原研究室</source>
        <translation>Laboratory and help</translation>
    </message>
    <message>
        <source>材料パラメータ</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>電子密度分布</source>
        <translation>Electron distribution</translation>
    </message>
    <message>
        <source>正孔密度分布</source>
        <translation>Hole distribution</translation>
    </message>
    <message>
        <source>不純物半導体</source>
        <translation>Doped semiconductor</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>状態密度</source>
        <translation>Density of states</translation>
    </message>
    <message>
        <source>伝導帯中</source>
        <translation>Conduction band</translation>
    </message>
    <message>
        <source>価電子帯中</source>
        <translation>Valence band</translation>
    </message>
    <message>
        <source>ドナー密度 N_D [cm-3]</source>
        <translation>Donor conc. N_D [cm⁻³]</translation>
    </message>
    <message>
        <source>アクセプタ密度 N_A [cm-3]</source>
        <translation>Acceptor conc. N_A [cm⁻³]</translation>
    </message>
    <message>
        <source>ドナーのイオン化エネルギー</source>
        <translation>Donor ionisation energy</translation>
    </message>
    <message>
        <source>アクセプタのイオン化エネルギー</source>
        <translation>Acceptor ionisation energy</translation>
    </message>
    <message>
        <source>フェルミ準位 E_F − E_V</source>
        <translation>Fermi level E_F − E_V</translation>
    </message>
    <message>
        <source>電子密度 n</source>
        <translation>Electrons n</translation>
    </message>
    <message>
        <source>正孔密度 p</source>
        <translation>Holes p</translation>
    </message>
    <message>
        <source>真性キャリア密度 n_i</source>
        <translation>Intrinsic n_i</translation>
    </message>
    <message>
        <source>イオン化率 N_D+/N_D</source>
        <translation>Ionised donors</translation>
    </message>
    <message>
        <source>イオン化率 N_A-/N_A</source>
        <translation>Ionised acceptors</translation>
    </message>
    <message>
        <source>領域</source>
        <translation>Regime</translation>
    </message>
    <message>
        <source>この E_F で分布を表示</source>
        <translation>Distributions at this E_F</translation>
    </message>
    <message>
        <source>縮退度 g_D = 2（電子のスピン）と g_A = 4 は、価電子帯の上端で重い正孔と軽い正孔の帯が重なる立方晶の値。ウルツ鉱型の GaN, ZnO, AlN と 4H-SiC では上端の縮退が解けているので、g_A = 2 とすることも多い。
[LRS1] M. Levinshtein, S. Rumyantsev, M. Shur (eds.): Handbook Series on Semiconductor Parameters, vol. 1 (World Scientific, 1996).
[LRS2] M. Levinshtein, S. Rumyantsev, M. Shur (eds.): Properties of Advanced Semiconductor Materials: GaN, AlN, InN, BN, SiC, SiGe (Wiley, 2001).</source>
        <translation>The degeneracy factors g_D = 2 (the electron&apos;s spin) and g_A = 4 are those of a cubic crystal, where the heavy-hole and light-hole bands meet at the top of the valence band. In wurtzite GaN, ZnO, AlN and in 4H-SiC that degeneracy is lifted, and g_A = 2 is often used.
[LRS1] M. Levinshtein, S. Rumyantsev, M. Shur (eds.): Handbook Series on Semiconductor Parameters, vol. 1 (World Scientific, 1996).
[LRS2] M. Levinshtein, S. Rumyantsev, M. Shur (eds.): Properties of Advanced Semiconductor Materials: GaN, AlN, InN, BN, SiC, SiGe (Wiley, 2001).</translation>
    </message>
    <message>
        <source>Mott 密度（不純物の準位が重なり合って帯とつながる密度）: Si のドナー 3.74E18 cm-3（Si:P の測定値、T. F. Rosenbaum et al., Phys. Rev. B 27, 7509 (1983)）、Si のアクセプタ 4.06E18 cm-3（Si:B、P. Dai et al., Phys. Rev. Lett. 66, 1914 (1991)）、Ge のアクセプタ 1.86E17 cm-3（Ge:Ga、K. M. Itoh et al., Phys. Rev. Lett. 77, 4058 (1996)）。ほかはすべて水素原子模型による目安 N^(1/3)·a* = 0.26（P. P. Edwards, M. J. Sienko, Phys. Rev. B 17, 2575 (1978)）から、a* = ε_r·(m0/m*)·0.0529 nm、m* は表の有効質量、ε_r は Si 11.9, Ge 16.2, GaAs 12.9, GaP 11.1, GaSb 15.7, InP 12.56, InAs 15.15, InSb 16.8, CdTe 10.2 [SN]、4H-SiC 9.66, GaN 8.9, AlN 8.5, ZnO 8.75 [Ioffe] で求めた値（たとえば GaAs のドナー 1.4E16 cm-3、InSb のドナー 6.9E13 cm-3）。桁の目安であって、不純物の種類によって変わる。</source>
        <translation>Mott density (the concentration at which the dopant levels overlap and merge with the band): Si donors 3.74E18 cm⁻³ (measured on Si:P, T. F. Rosenbaum et al., Phys. Rev. B 27, 7509 (1983)), Si acceptors 4.06E18 cm⁻³ (Si:B, P. Dai et al., Phys. Rev. Lett. 66, 1914 (1991)), Ge acceptors 1.86E17 cm⁻³ (Ge:Ga, K. M. Itoh et al., Phys. Rev. Lett. 77, 4058 (1996)). All others are estimated from the hydrogen-model criterion N^(1/3)·a* = 0.26 (P. P. Edwards, M. J. Sienko, Phys. Rev. B 17, 2575 (1978)) with a* = ε_r·(m0/m*)·0.0529 nm, m* the table&apos;s effective mass and ε_r Si 11.9, Ge 16.2, GaAs 12.9, GaP 11.1, GaSb 15.7, InP 12.56, InAs 15.15, InSb 16.8, CdTe 10.2 [SN], 4H-SiC 9.66, GaN 8.9, AlN 8.5, ZnO 8.75 [Ioffe] (for example GaAs donors 1.4E16 cm⁻³, InSb donors 6.9E13 cm⁻³). An order-of-magnitude guide; it varies with the dopant species.</translation>
    </message>
    <message>
        <source>Si (教科書の Nc, Nv)</source>
        <translation>Si (textbook Nc, Nv)</translation>
    </message>
    <message>
        <source>Ge (教科書の Nc, Nv, Eg)</source>
        <translation>Ge (textbook Nc, Nv, Eg)</translation>
    </message>
    <message>
        <source>GaAs (教科書の Nc, Nv)</source>
        <translation>GaAs (textbook Nc, Nv)</translation>
    </message>
    <message>
        <source>n (ボルツマン統計)</source>
        <translation>n (Boltzmann statistics)</translation>
    </message>
    <message>
        <source>密度別に比較</source>
        <translation>Sweep N_D, N_A</translation>
    </message>
    <message>
        <source>イオン化エネルギーの密度依存</source>
        <translation>Concentration-dependent ΔE</translation>
    </message>
    <message>
        <source>直接遷移型（ウルツ鉱型）。一覧にはないが、名前を入力すると使える。E_g が密度分布の計算範囲の上端 5 eV より大きい。</source>
        <translation>Direct gap (wurtzite). Not in the list, but usable by typing its name. Its E_g exceeds 5 eV, the top of the concentration pages&apos; energy range.</translation>
    </message>
    <message>
        <source>InSb は約 800 K で融ける。E_g が約 966 K で 0 になるのは Varshni 式の外挿</source>
        <translation>InSb melts near 800 K; E_g reaching 0 near 966 K is a Varshni extrapolation</translation>
    </message>
    <message>
        <source>600 K 以上: L 谷の電子を数えない（n, n_i は小さめ）</source>
        <translation>From 600 K: L-valley electrons not counted (n, n_i too small)</translation>
    </message>
    <message>
        <source>L 谷の電子を数えない: 300 K でも Γ 谷より多い（n, n_i は小さめ）</source>
        <translation>L-valley electrons not counted: more than in Γ even at 300 K (n, n_i too small)</translation>
    </message>
    <message>
        <source>g_A = 4 は立方晶の値: ウルツ鉱型と 4H-SiC では g_A = 2 とすることも多い</source>
        <translation>g_A = 4 is the cubic value: wurtzite and 4H-SiC often take g_A = 2</translation>
    </message>
    <message>
        <source>N の半分は立方晶サイト（約 0.125 eV）: この準位は浅い六方晶サイトだけ</source>
        <translation>Half the N sits on cubic sites (about 0.125 eV): this level is the shallow hexagonal one</translation>
    </message>
    <message>
        <source>準位は帯と重なる。不純物帯の伝導はこのモデルに含まれない</source>
        <translation>The levels merge with the band; impurity-band conduction is not in this model</translation>
    </message>
    <message>
        <source>準位は帯と重なる: ΔE が一定のこのモデルの範囲外</source>
        <translation>The levels merge with the band: beyond this constant-ΔE model</translation>
    </message>
    <message>
        <source>教科書の N_c, N_v の %1 なら: E_C − E_F = %2、イオン化 %3、%4</source>
        <translation>With the textbook&apos;s N_c, N_v (%1): E_C − E_F = %2, ionised %3, %4</translation>
    </message>
    <message>
        <source>教科書の N_c, N_v の %1 なら: E_F − E_V = %2、イオン化 %3、%4</source>
        <translation>With the textbook&apos;s N_c, N_v (%1): E_F − E_V = %2, ionised %3, %4</translation>
    </message>
    <message>
        <source>状態密度 Z(E)</source>
        <translation>Density of states Z(E)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック分布関数 f(E)</source>
        <translation>Fermi–Dirac distribution f(E)</translation>
    </message>
    <message>
        <source>電子密度分布 n(E)</source>
        <translation>Electron concentration n(E)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック分布関数 1 − f(E)</source>
        <translation>Fermi–Dirac distribution 1 − f(E)</translation>
    </message>
    <message>
        <source>正孔密度分布 p(E)</source>
        <translation>Hole concentration p(E)</translation>
    </message>
    <message>
        <source>フェルミ準位と温度 E_F(T)</source>
        <translation>Fermi level against temperature E_F(T)</translation>
    </message>
    <message>
        <source>キャリア密度と温度 (アレニウスプロット)</source>
        <translation>Carrier densities against temperature (Arrhenius plot)</translation>
    </message>
    <message>
        <source>キャリア密度</source>
        <translation>Carrier densities</translation>
    </message>
    <message>
        <source>Si 0.015 eV は [LRS2] の範囲 12–17 meV の値で、高濃度の試料のホール効果から求めた、密度が高いために下がった値。孤立した Si ドナーは約 0.030 eV（W. J. Moore et al., Appl. Phys. Lett. 79, 2570 (2001): 30.18 meV）、0.022 eV という報告もある（J. Jayapalan et al., Appl. Phys. Lett. 73, 1188 (1998)）。このプログラムは 0.015 eV を 1E18 cm-3 の値として扱う（高濃度のモデルでは、孤立した Si の約 0.030 eV がこの密度で半分になる）: ΔE を密度で下げるとき、0.015 eV をさらに下げることはない。Mg 0.17 eV は [LRS2] の範囲 0.14–0.21 eV の中の値。</source>
        <translation>Si 0.015 eV lies in the range 12–17 meV of [LRS2]; it was found from the Hall effect of heavily doped samples, a value already lowered by the density. The isolated Si donor lies at about 0.030 eV (W. J. Moore et al., Appl. Phys. Lett. 79, 2570 (2001): 30.18 meV); 0.022 eV has also been reported (J. Jayapalan et al., Appl. Phys. Lett. 73, 1188 (1998)). The program takes 0.015 eV as the value at 1E18 cm⁻³ (in the heavy-doping model the isolated Si donor&apos;s 0.030 eV halves at this density): when ΔE is lowered with the density, 0.015 eV is not lowered again. Mg 0.17 eV lies within the range 0.14–0.21 eV of [LRS2].</translation>
    </message>
    <message>
        <source>伝導帯の底は等価な 6 つの谷。m_e*/m0 = 0.33 は谷 1 つの質量 (m_l·m_t²)^(1/3)（m_l = 0.98, m_t = 0.19）で、6 つの谷をまとめた状態密度有効質量は 6^(2/3) × 0.33 ≈ 1.09。教科書の N_c = 2.8E19 cm-3（300 K）はこの質量によるもので、このモデルの N_c はその約 1/6。そのため 300 K の n_i は約 2.6E9 cm-3 で、教科書の 1.45E10 cm-3 の約 1/5.6。不純物半導体のページの E_C − E_F も、飽和領域では kT·ln 6、凍結領域では ½kT·ln 6 だけ小さくなり、イオン化率と凍結領域の境目も変わる。教科書の N_c, N_v の Si は「教科書の値を追加」で加えられるが、E_g はこのモデルの 1.12 eV のままなので n_i は 6.4E9 cm-3。教科書の n_i 1.45E10 は、同じ表の N_c, N_v と E_g = 1.10 eV から計算した値（9.9E9 cm-3）とも合わない。[Kasap]</source>
        <translation>The bottom of the conduction band is six equivalent valleys. m_e*/m0 = 0.33 is the mass of one valley, (m_l·m_t²)^(1/3) (m_l = 0.98, m_t = 0.19); the density-of-states effective mass of the six valleys together is 6^(2/3) × 0.33 ≈ 1.09. The textbook N_c = 2.8E19 cm⁻³ (300 K) comes from that mass, and this model&apos;s N_c is about 1/6 of it. So n_i at 300 K is about 2.6E9 cm⁻³, about 1/5.6 of the textbook&apos;s 1.45E10 cm⁻³. On the “Doped semiconductor” page E_C − E_F is smaller too, by kT·ln 6 in saturation and by ½kT·ln 6 in freeze-out, and the ionised fractions and the onset of freeze-out change with it. Si with the textbook N_c and N_v is added by “Add textbook values”, but it keeps this model&apos;s E_g of 1.12 eV, so its n_i is 6.4E9 cm⁻³. The textbook&apos;s n_i of 1.45E10 does not follow from the same table&apos;s N_c, N_v and E_g = 1.10 eV either (they give 9.9E9 cm⁻³). [Kasap]</translation>
    </message>
    <message>
        <source>E_g(0) = 0.8893 eV は Γ 点の直接ギャップ（300 K で約 0.80 eV）。Ge は間接遷移型で、教科書の E_g は 0.66 eV（300 K）。伝導帯の底は L 点の 4 つの谷で、m_e*/m0 = 0.22 は谷 1 つの質量 (m_l·m_t²)^(1/3)（m_l = 1.64, m_t = 0.082）、4 つの谷では 4^(2/3) × 0.22 ≈ 0.56（教科書の N_c = 1.04E19 cm-3）。つまり表の m_e*（L 点の谷）と E_g（Γ 点）は別の谷の値。広い Γ 点のギャップと谷 1 つの N_c のため、300 K の n_i は約 6.0E11 cm-3 で、教科書の 2.4E13 cm-3 の約 1/40。教科書の N_c, N_v と間接ギャップの Ge は「教科書の値を追加」で加えられる（n_i は 2.1E13 cm-3）。[Kasap][Ioffe]</source>
        <translation>E_g(0) = 0.8893 eV is the direct gap at Γ (about 0.80 eV at 300 K). Ge is an indirect semiconductor, with the textbook&apos;s E_g of 0.66 eV (300 K). The bottom of the conduction band is four valleys at L; m_e*/m0 = 0.22 is the mass of one valley, (m_l·m_t²)^(1/3) (m_l = 1.64, m_t = 0.082), and of the four valleys 4^(2/3) × 0.22 ≈ 0.56 (the textbook N_c = 1.04E19 cm⁻³). So the table&apos;s m_e* (the L valleys) and E_g (at Γ) belong to different valleys. With the wider gap at Γ and the one-valley N_c, n_i at 300 K is about 6.0E11 cm⁻³, about 1/40 of the textbook&apos;s 2.4E13 cm⁻³. Ge with the textbook N_c, N_v and indirect gap is added by “Add textbook values” (its n_i is 2.1E13 cm⁻³). [Kasap][Ioffe]</translation>
    </message>
    <message>
        <source>直接遷移型で、伝導帯の底は Γ 点の谷 1 つ。谷 1 つの質量がそのまま状態密度有効質量になる。ただしモデルの仮定どおりなのは 300 K 付近まで: 約 0.29 eV 上の L 点の谷にも高温では電子が入り、600 K で Γ 点の 1〜2 割、1000 K ではほぼ同じ数になるが、このモデルは数えない。300 K の n_i は約 2.2E6 cm-3（教科書は 1.8E6 cm-3）。教科書の N_c = 4.7E17, N_v = 7.0E18 cm-3 の GaAs は「教科書の値を追加」で加えられる（n_i は 2.0E6 cm-3）。[Kasap][Ioffe]</source>
        <translation>Direct gap; the bottom of the conduction band is the single valley at Γ, whose mass is the density-of-states effective mass itself. The model&apos;s assumption holds up to about 300 K only: at high temperatures electrons also fill the L valleys some 0.29 eV higher, 10–20 % of those at Γ at 600 K and about as many at 1000 K, which this model does not count. n_i at 300 K is about 2.2E6 cm⁻³ (the textbook&apos;s is 1.8E6 cm⁻³). GaAs with the textbook N_c = 4.7E17 and N_v = 7.0E18 cm⁻³ is added by “Add textbook values” (its n_i is 2.0E6 cm⁻³). [Kasap][Ioffe]</translation>
    </message>
    <message>
        <source>E_g(0) = 2.864 eV は Γ 点の直接ギャップ（300 K で約 2.75 eV）。GaP は間接遷移型で、教科書の E_g は 2.26 eV（300 K）。m_e*/m0 = 0.67 は Γ 点の谷の質量（約 0.1）ではなく、伝導帯の底である X 点の谷の電子の質量と同程度の値（[Ioffe]: X 点の谷 1 つは m_l = 1.12, m_t = 0.22、3 つの谷をまとめた状態密度有効質量は 0.79）。表の m_e*（X 点）と E_g（Γ 点）は別の谷に属する。ギャップが 0.49 eV 広いので、300 K の n_i は約 1.2E-4 cm-3 で、同じ質量で E_g = 2.26 eV とした値（約 1.6 cm-3）の約 1/13000。[SN][Ioffe]</source>
        <translation>E_g(0) = 2.864 eV is the direct gap at Γ (about 2.75 eV at 300 K). GaP is an indirect semiconductor, with a textbook E_g of 2.26 eV (300 K). m_e*/m0 = 0.67 is not the mass of the Γ valley (about 0.1) but a value comparable to the electron mass of the X valleys, which form the bottom of the conduction band ([Ioffe]: one X valley has m_l = 1.12, m_t = 0.22; the density-of-states effective mass of the three together is 0.79). The table&apos;s m_e* (at X) and E_g (at Γ) belong to different valleys. With the gap 0.49 eV wider, n_i at 300 K is about 1.2E-4 cm⁻³, about 1/13 000 of the 1.6 cm⁻³ that the same masses give with E_g = 2.26 eV. [SN][Ioffe]</translation>
    </message>
    <message>
        <source>教科書の表の n_i（300 K）: %1 cm-3（Kasap）</source>
        <translation>Textbook table&apos;s n_i (300 K): %1 cm⁻³ (Kasap)</translation>
    </message>
    <message>
        <source>フェルミ準位 E_F [eV]</source>
        <translation>Fermi level E_F [eV]</translation>
    </message>
    <message>
        <source>E_C − E_D [eV]</source>
        <translation>E_C − E_D [eV]</translation>
    </message>
    <message>
        <source>E_A − E_V [eV]</source>
        <translation>E_A − E_V [eV]</translation>
    </message>
    <message>
        <source>T = %1 K</source>
        <translation>T = %1 K</translation>
    </message>
    <message>
        <source>%1, T = %2 K, E_F = %3 eV</source>
        <translation>%1, T = %2 K, E_F = %3 eV</translation>
    </message>
    <message>
        <source>%1、縦線は T = %2 K</source>
        <translation>%1, vertical line at T = %2 K</translation>
    </message>
    <message>
        <source>%1, N_D = %2 cm-3, N_A = %3 cm-3</source>
        <translation>%1, N_D = %2 cm⁻³, N_A = %3 cm⁻³</translation>
    </message>
</context>
</TS>
