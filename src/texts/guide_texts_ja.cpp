// SPDX-License-Identifier: MIT
// The texts of the guide bar: the keys and default line of every screen, and
// the reason of every refusal. Kept in one place so that the keys named here
// can be read side by side and kept true to the screens' key loops.
#include "texts/guide_table.h"

namespace {

// In the order of GuideScreen.
constexpr GuideText kTexts[kGuideScreenCount] = {
    {kGuideNone, "", ""},
    {kGuideTitleMenu, "↑↓ 選ぶ  Return 決定  L English", "物語を選んで新しい店を始めるか、保存した店の続きをします"},
    {kGuidePathSettings, "↑↓ 項目  Return 書き込んで戻る  Esc 書き込まずに戻る", "コンマと制御文字は使えません"},
    {kGuideLocation, "↑↓ 立地を選ぶ  Return 決定  Esc タイトルに戻る", "立地によって客の集まり方が変わります"},
    {kGuideStoreName, "店名を入力  ↑ 半角  ↓ 全角  Return 決定  Esc タイトルに戻る",
     "店名の初めの半角８文字分がファイル名になります"},
    {kGuideStoreFiles, "Y 上書きして始める  N・Esc 店名に戻る", "上書きすると前のデータは最初の保存で消えます"},
    {kGuideHoliday, "↑↓ 曜日を選ぶ  Return 決定  Esc タイトルに戻る", "定休日は店を開けません"},
    {kGuideManager, "↑↓ 店長を選ぶ  Return 決定  Esc タイトルに戻る", ""},
    {kGuideContinue, "TAB 次の店  Return 続ける  R 中断の記録  B 前回の保存  Esc 戻る",
     "保存した店を TAB で順に見られます"},
    {kGuideLoading, "", "データを読み込んでいます"},
    {kGuideHall, "Esc メニュー  Return 台  TAB グラフ  Home シマ  End 目標  Space 資金", ""},
    {kGuideHallIslands, "↑↓ シマ  Return シマ  TAB グラフ  Home 台  End 目標  Space 資金", ""},
    {kGuideDay, "↑↓←→ 台を見る  F1 遊技の設定", ""},
    {kGuideMenu, "↑↓ 選ぶ  Return 決定  Esc ホールに戻る", ""},
    {kGuideBusinessFormat, "↑↓ 項目  TAB 変更  Return・Esc メニューに戻る", "換金率と、日の種類ごとの開店・閉店時刻です"},
    {kGuideRateEdit, "↑↓ 換金率を変える  TAB・Return・Esc 決定", ""},
    {kGuideHoursEdit, "↑↓ 時刻を変える  TAB 開店／閉店  Return・Esc 決定", "開店時刻は閉店時刻より前にします"},
    {kGuideReports, "↑ 前の日  ↓ 次の日  Esc メニューに戻る", ""},
    {kGuideMusic, "TAB 次のＢＧＭファイル  Return 決定  Esc 戻る", "ＢＧＭは営業中に流れます"},
    {kGuideNewMachine, "PageUp ５機種先へ  PageDown ５機種前へ  Return 購入  Esc 戻る",
     "購入するとカーソルのシマの１５台が入れ替わります"},
    {kGuideModelName, "Return 購入する  Esc 機種選びに戻る", "赤い機種名は書き換えられます（そのまま Return で購入）"},
    {kGuideAlteredRom, "Return 購入する  Esc 戻る", "裏ロムはカーソルの台に付けます"},
    {kGuideMachine, "↑↓ 項目  TAB 変更  Space グラフ  Return 決定  Esc 取り消し",
     "赤い項目を TAB で変更します（台の種類で変えられない項目もあります）"},
    {kGuideMachineValue, "↑↓ 値を変える  TAB・Return・Esc 決定", ""},
    {kGuideSymbols, "↑↓ 値を変える  TAB ラッキー／交換  Return・Esc 決定", "大当りのうちラッキー絵柄と交換絵柄の割合です"},
    {kGuidePlaySettings, "↑↓ 項目  TAB・Return 切り替え  Esc 戻る", ""},
    {kGuideDayResult, "Y 診断書を作る  N 作らない", ""},
    {kGuideDayResultAuto, "Y・N 閉じる", "経営診断書は自動で作られます"},
    {kGuideGraphs, "↑・TAB 次のグラフ  ↓ 前のグラフ  Esc 戻る", ""},
    {kGuideQuitQuestion, "↑↓ 選ぶ  Return 決定  Esc 戻る", ""},
    {kGuideDayQuitQuestion, "↑↓ 選ぶ  Return 決定  Esc 営業を続ける", ""},
    {kGuideMessage, "何かキーを押すと閉じます", ""},
    {kGuideChangedSave, "Y 読み込む  N・Esc タイトルに戻る", "書き換えたデータも Y で読み込めます（次の保存で直ります）"},
    {kGuideClosing, "↑↓ 選ぶ  Return 決定  Esc ホールに戻る", ""},
};

const char* const kRefusals[kRefusalCount] = {
    "全てのシマに台が入るまで営業できません",
    "資金がマイナスなので営業できません",
    "資金が足りません",
    "今はＣＲ機しか入れられません（ＣＲ機を入れた日か、ＣＲ機のシマが４つ以上なら可）",
    "新台データに機種がありません（パス／ファイル名の設定を確かめて下さい）",
    "この台には裏ロムが付いています",
    "このシマには台がありません（メニューの「新台の入れ替え」で入れます）",
    "続けられる店のデータがありません（経営データのフォルダを確かめて下さい）",
    "この店の経営診断書はまだありません",
    "コンマと制御文字は使えません",
    "この台の種類では変えられません",
    "開店時刻を閉店時刻より前にして下さい",
    "ラッキー絵柄と交換絵柄の合計は１００％までです",
    "シマ単位の間はメニューを開けません（Home で台単位に戻ります）",
    "この店には中断した日の記録がありません",
    "この店には前回の保存がありません（保存を２回すると作られます）",
};

static_assert(inScreenOrder(kTexts), "one guide text per screen, in the order of GuideScreen");

const char* const kNotices[kNoticeCount] = {
    "保存しました：",
    "画面を保存しました：",
    "新台データのファイルがありません：",
};

}  // namespace

const char* japaneseGuideKeys(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].keys : ""; }
const char* japaneseGuideHint(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].hint : ""; }
const char* japaneseRefusalText(int refusal) { return inTable(refusal, kRefusalCount) ? kRefusals[refusal] : ""; }
const char* japaneseNoticeText(int notice) { return inTable(notice, kNoticeCount) ? kNotices[notice] : ""; }
