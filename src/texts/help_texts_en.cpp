// SPDX-License-Identifier: MIT
// The help texts in English, in the order of their keys.
#include "texts/help_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// Holds the English side of the help window: one table of titled pages and one of short texts,
// each indexed directly by the value of its enum, so the order of the entries is what ties a text
// to its key. The two functions at the end are the way in, and they hand out the stored strings as
// they are, with {1}, {2} and so on still in them for the window to fill. Some short texts are
// written to be set into the pages' placeholders, so the wording, indents and full stops of the
// two tables have to be changed together.
constexpr HelpPage kPages[] = {
    {"The title menu",
     "Up/Down choose, Return takes the entry. L switches to Japanese.\n"
     "- The three stories start a new store: after its location, name,\n"
     "  closing day and manager you stand in its first management screen.\n"
     "- Continue a store: choose a saved store and play on.\n"
     "- Paths and file names: the folders and files of the game's data.\n"
     "- Quit: end the game.\n"
     "\n"
     "The aims of the three stories are on a later page.\n"
     "On every screen F2 opens the help of that screen."},
    {"Paths and file names",
     "The four entries say where the data lies: the new-machine data file,\n"
     "the music folder, the folder of the saves and that of the reports.\n"
     "Up/Down choose an entry, which you then edit.\n"
     "Return writes them into NEBO31.INT and leaves, Esc leaves unwritten.\n"
     "Commas and control characters are refused.\n"
     "Relative paths start at the game's folder (that of NEBO31.INT)."},
    {"The store's location",
     "The location sets how many customers come and how reputation forms;\n"
     "it cannot be changed later.\n"
     "- Big-city nightlife: the most customers; what the hall pays back\n"
     "  counts fully for the reputation, which also starts highest.\n"
     "- Country station: customers and weight in between.\n"
     "- Suburban highway: the fewest customers; the payback counts least\n"
     "  for the reputation, which starts lowest.\n"
     "The location also gives the store's first name.\n"
     "Up/Down choose, Return takes it, Esc goes back to the title."},
    {"The store's name",
     "Type the store's name. Its first eight half-width bytes name the\n"
     "save file. Up turns the whole name half-width, Down full-width;\n"
     "full-width characters come from the input method. Insert, Delete,\n"
     "Backspace, Home and End edit. Return takes it, Esc: the title.\n"
     "\n"
     "When files of that name exist the game asks first: Y starts over\n"
     "them, N or Esc go back to the name. The old store's files go with\n"
     "the new store's first save."},
    {"The closing day",
     "The store stays closed on this weekday every week (Monday-Friday).\n"
     "- National holidays and the new-opening days after a purchase open\n"
     "  the store even on its closing day.\n"
     "- New machines can be bought only in the menu after a closing day.\n"
     "- The weekly report is written on the business day before it.\n"
     "Up/Down choose, Return takes it, Esc goes back to the title."},
    {"The manager",
     "Choose the manager's picture. The manager is drawn at a machine while\n"
     "it is adjusted (nails, odds, symbols); nothing else changes.\n"
     "The nail skill (level and experience) starts the same for each\n"
     "manager and grows with every machine adjusted.\n"
     "Up/Down choose, Return starts the store, Esc goes back to the title."},
    {"Continue a store",
     "Choose a saved store to play on. Under its name stand the store's\n"
     "date, funds, story and rules (or that its file cannot be read).\n"
     "Tab next store  Return continue it  Esc back\n"
     "R from the recovery file: the days up to a window that was closed\n"
     "  without a save.\n"
     "B from the backup: the save that the last save replaced.\n"
     "A store's marks say that it has a recovery file or a backup."},
    {"The hall between business days",
     "Your store between the days: choose a machine (or island) and act.\n"
     "Esc menu  Return the machine's window (by islands: all 15 machines)\n"
     "Home machines or whole islands  Tab the seven-day graphs\n"
     "End spin targets over the machines (red plain, blue altered ROM)\n"
     "Space the status row shows funds or jackpots\n"
     "Moving the cursor past an edge turns the page (3 pages of 4 islands).\n"
     "\n"
     "The status rows: date, funds (or jackpots), the ball ratio (balls\n"
     "paid out per ball lent), the day's balls lent and paid out.\n"
     "Islands without machines are drawn faded; the guide's second\n"
     "line counts them. The store opens only when all twelve have some."},
    {"The hall during a business day",
     "From opening to closing, every ten minutes customers come, play, go.\n"
     "Arrow keys look at the machines (their figures on the status row)\n"
     "F1 play settings  P, Pause pause  - and + the pace (in a window)\n"
     "Lamps red: jackpot, orange: kakuhen; box mark: playing on winnings\n"
     "Status rows: time, funds, the day's jackpots and the ball ratio.\n"
     "\n"
     "On a day whose ball ratio is above the break-even one (a later\n"
     "page) every ball lent loses money. At closing the day's result\n"
     "shows, and its profit (sales less expenses) goes into the funds."},
    {"The management menu",
     "Business format: the exchange rate and each kind of day's hours.\n"
     "Diagnosis report: the reports written, island by island.\n"
     "Music: what plays during business.  Save: saves the store.\n"
     "New machines: 15 machines of a new model on the cursor's island.\n"
     "  After a business day this entry sells altered ROMs instead; new\n"
     "  machines come back after the next closing day (see the week).\n"
     "Continue business: the next day; only with every island equipped\n"
     "  and the funds not below zero.\n"
     "End business: ends the game (asks first when days are unsaved).\n"
     "Up/Down choose  Return take it  Esc back to the hall"},
    {"Business format",
     "Exchange rate: what the hall pays per ball exchanged (2.0-4.0 yen).\n"
     "  The higher, the more each ball paid out costs, but customers gain,\n"
     "  the reputation rises and more come; the lower, the more each ball\n"
     "  earns while reputation and customers fall.\n"
     "(Margin .. yen per 100 yen exchanged): the fee on every exchange,\n"
     "  the same share at any rate, so this line never changes.\n"
     "Opening hours for each kind of day (the three new-opening days,\n"
     "  weekdays, Sundays and holidays): longer hours draw more customers.\n"
     "  This store's fixed cost of a weekday: {1} yen:\n"
     "  {2}.\n"
     "Up/Down entry  Tab change (Up/Down the value; Tab, Return, Esc take\n"
     "it)  Return, Esc back to the menu"},
    {"Diagnosis reports",
     "The report of each day written. Up earlier  Down later  Esc menu\n"
     "Heading: date, opening hours, the funds after the day.\n"
     "A row per island: model, balls paid out, balls lent, ball ratio\n"
     "  (out per lent), attendance (share of seats taken), sales (balls\n"
     "  lent x 4 yen), expenses (out x rate x margin), profit.\n"
     "The expenses' total holds the day's fixed cost.\n"
     "Reports are written by Y on the day's result or automatically (the\n"
     "play settings)."},
    {"Music",
     "Choose the tune of the business days from the *.MCS files of the\n"
     "music folder. Tab next file  Return take it  Esc back"},
    {"New machines",
     "Replaces the 15 machines of the cursor's island with a model of the\n"
     "new-machine data.\n"
     "Up/Down model  PageUp next 5  PageDown previous 5\n"
     "Return buy (a red name can be changed first)  Esc back\n"
     "The price comes off the funds (an island's first CR model adds the\n"
     "CR unit). The next three business days are new-opening days, on\n"
     "which the new model's popularity rises. After a purchase the guide\n"
     "bar tells the price, the funds left and the keys to the next island\n"
     "without machines.\n"
     "New machines are sold only in the menu after a closing day (and on\n"
     "the store's first day). In the CR story a plain model comes in only\n"
     "with four CR islands or after a CR model bought the same day."},
    {"Altered ROMs",
     "After a business day the menu sells an altered ROM instead of new\n"
     "machines: the Kanto or the Kansai version, drawn each business day.\n"
     "It goes into the cursor's machine and divides its jackpot odds:\n"
     "  Kanto by {1} for {3} yen, Kansai by {2} for {4} yen.\n"
     "More jackpots raise the ball ratio: customers are glad, and the\n"
     "expenses grow. A machine takes only one.\n"
     "Return buy  Esc back"},
    {"The machine window",
     "Feature, popularity (of the island's model, %), nail skill (the\n"
     "manager's). Kakuhen tulip, kakuhen chance and jackpot payout (balls\n"
     "of one jackpot) are the model's.\n"
     "Tab changes the red entries (some types keep some of them):\n"
     "- Jackpot odds: the setting; '1/.. -> 1/..' are normal and kakuhen.\n"
     "- Jackpot symbols: the shares of lucky and exchange symbols.\n"
     "- Digital spins per 1000 yen (the nails): normal and kakuhen.\n"
     "Up/Down entry  Tab change  Space graphs  Return apply  Esc cancel\n"
     "Opened by islands it adjusts all 15 machines of the island.\n"
     "What each means is on the next page."},
    {"Nails, odds and symbols",
     "Nails (digital spins per 1000 yen): the spins a customer's 1000 yen\n"
     "  (250 balls) buy. More spins mean more jackpot draws, a higher ball\n"
     "  ratio and glad customers, and less earned per ball; fewer make\n"
     "  customers lose and stay away. The spins come out off the asked\n"
     "  value by the nail skill (less so at higher levels; every machine\n"
     "  adjusted adds experience).\n"
     "Jackpot odds: the smaller the denominator, the more jackpots.\n"
     "Lucky symbols: the customer plays on from a box of winnings (on\n"
     "  kakuhen machines the chance of kakuhen).\n"
     "Exchange symbols: the winnings are exchanged at once.\n"
     "The rest are plain: the type decides box or exchange."},
    {"Play settings",
     "F1 during a business day. Up/Down entry  Tab, Return change  Esc\n"
     "Play mode:\n"
     "- Manual: the management screen before each day, its result after.\n"
     "- Automatic: while the funds are positive the days run on alone.\n"
     "- Semi-automatic: the management screen only after a closing day,\n"
     "  no day's result.\n"
     "  With the funds below zero every mode stops at the management.\n"
     "Machine states: 'on' draws customers and machine states in the hall.\n"
     "Automatic reports: never, daily, weekly (before the closing day)."},
    {"The day's result",
     "The figures of the day just closed.\n"
     "Balls paid out (with those left in boxes at closing).\n"
     "Balls lent (4 yen each).\n"
     "Ball ratio: out per lent; compare it with the break-even ratio.\n"
     "Sales: lent x 4 yen. Expenses: out x rate x margin + fixed cost.\n"
     "Profit: sales less expenses, into the funds.\n"
     "Y writes a diagnosis report, N does not (with automatic reports\n"
     "either closes).\n"
     "The guide bar says why the day won or lost (margin against fixed cost,\n"
     "ratio against break-even, attendance, the islands that lost most) and\n"
     "warns when the funds would not last two weeks."},
    {"The seven-day graphs",
     "The last seven days. Up, Tab next graph  Down previous  Esc back\n"
     "Reputation: the mean of 30 days' reputation (0.01-1.2).\n"
     "Popularity: the island's popularity x 100 (%). Popularity goes up\n"
     "  to 1.2, so the % graph can show 120 %.\n"
     "Attendance: the share of seats taken over the open hours.\n"
     "Balls paid out and lent: the island's balls.\n"
     "Island and total sales and expenses in yen (total with fixed cost).\n"
     "Opened by Space from a machine's window: that island's graphs."},
    {"Quit",
     "Asked when days are unsaved.\n"
     "Up/Down and Return: save and quit, quit unsaved, or go back.\n"
     "Esc goes back (during a business day: business goes on).\n"
     "Closing during a day loses that day and the unsaved days before it."},
    {"A message",
     "A message of the game.\n"
     "Any key closes it, and the screen before comes back."},
    {"A save changed outside the game",
     "The save file was changed or cut outside the game (the line at\n"
     "fault is named).\n"
     "Y loads it anyway (the next save is whole again).\n"
     "N or Esc go back to the title."},
    {"The store has closed",
     "The funds went below zero: this store cannot open again. The window\n"
     "tells its life (opening and closing dates, business days, highest and\n"
     "last funds) and its last business days: sales, expenses, ball ratio,\n"
     "attendance, reputation, and what made the loss.\n"
     "- Save data: keeps the closed store (continuing it brings this back).\n"
     "- Quit the game: ends it (asking first when days are not saved).\n"
     "- Start a new store: back to the title for a new store.\n"
     "- Back to the hall (Esc): the graphs and reports of the last days.\n"
     "\n"
     "Payouts above the sales mean a rate too high or nails too loose;\n"
     "sales short of the fixed cost mean too few customers. In the next\n"
     "store, read the line under each day's result and act before the\n"
     "funds run out."},
    {"Where the money goes: the break-even",
     "Sales = balls lent x 4 yen. Expenses = balls paid out x exchange\n"
     "rate x margin + the fixed cost.\n"
     "At the rate of {1} yen each ball paid out costs {2} yen.\n"
     "The break-even ball ratio (out per lent) is {3} % before the fixed\n"
     "  cost: on a day above it, every ball lent loses money.\n"
     "Fixed cost of a weekday: {4} yen:\n"
     "  {5}.\n"
     "{6}\n"
     "\n"
     "Looser nails, better odds and altered ROMs bring more jackpots and\n"
     "a higher ball ratio: customers win, reputation and popularity rise\n"
     "and more come, while each ball earns less; too tight drives them\n"
     "away. A higher rate pleases them and lowers the break-even ratio.\n"
     "New machines raise popularity, and cost their price."},
    {"The week",
     "The store closes on its closing day every week (holidays and the\n"
     "new-opening days open it).\n"
     "New machines are sold only in the menu after a closing day and on\n"
     "the store's first day. After a business day the same entry sells\n"
     "that day's altered ROM (Kanto or Kansai), one machine at a time.\n"
     "{1}\n"
     "After a purchase the next three business days are new-opening days,\n"
     "open at their own hours.\n"
     "The weekly report is written on the business day before closing."},
    {"The three stories",
     "New store: 50,000,000 yen and an empty hall. Equip all twelve\n"
     "  islands to open, then draw customers and grow the funds.\n"
     "Rebuild a store: a run-down hall with 1,000,000 yen that is going\n"
     "  under. Set the rate and nails right, win back customers and\n"
     "  reputation, and make a profit.\n"
     "CR machines: bring CR machines into a store with 5,000,000 yen.\n"
     "  Until four islands are CR, mostly CR models can come in.\n"
     "\n"
     "With the funds below zero business cannot go on (save or end only)."},
    {"The figures (1)",
     "Exchange rate: yen the hall pays per ball exchanged. The margin is a\n"
     "  fee of {1} yen per 100 yen exchanged, the same share at any rate.\n"
     "Reputation: each day's share paid back (out x rate over the price of\n"
     "  the balls lent), over 30 days (0.01-1.2). The higher, the more\n"
     "  customers come to every island.\n"
     "Popularity: of an island's model (0.01-1.2), shown x 100 as %, so up\n"
     "  to 120 %. A new model gains in its first three business days, then\n"
     "  falls on days its customers are less satisfied than its base (under\n"
     "  the revised rules it also rises on good days). More popular\n"
     "  islands draw more customers.\n"
     "Attendance: the share of seats taken over the open hours.\n"
     "Ball ratio: balls paid out per ball lent. Above 100 % the hall still\n"
     "  earns while below the break-even ratio (a ball is lent for 4 yen\n"
     "  and bought back at the rate)."},
    {"The figures (2)",
     "Play modes: manual, automatic, semi-automatic (F1 during a day).\n"
     "Nails: digital spins per 1000 yen; more let customers play longer\n"
     "  and bring more jackpots.\n"
     "Jackpot odds: set per machine (1 in the denominator).\n"
     "Jackpot symbols: the shares of lucky (play on, kakuhen) and exchange\n"
     "  (exchanged at once) symbols among the jackpots.\n"
     "Altered ROM: divides the odds' denominator for more jackpots. Kanto\n"
     "  by {1} for {3} yen, Kansai by {2} for {4} yen (one machine).\n"
     "  Its machines' spin targets show blue (End in the hall)."},
    {"The figures (3)",
     "Location: the number of customers, how much the payback counts for\n"
     "  the reputation and where it starts (the nightlife most, the\n"
     "  highway least).\n"
     "Closing day: the weekday the store stays closed; new machines are\n"
     "  sold only in the menu after it.\n"
     "Manager: the picture drawn while machines are adjusted; no effect.\n"
     "Rules: the original and the revised rules differ in costs and more.\n"
     "  This store plays the {1}."},
};
// The array takes its size from its entries, so a page left out makes it shorter than the enum and
// the build stops here; with the size written as count, the gap would compile and end in a page of
// null pointers. The enum starts at 0 and gives no values of its own, so count equals the number
// of topics, 30. Only the number is compared: swap the pages of quitQuestion and message and it
// still compiles, but each screen opens the other's help. Put a new page at the same place as its
// topic.
static_assert(std::size(kPages) == static_cast<size_t>(HelpTopic::count), "one page per topic");

// Several of these are parts of a sentence. The cost texts start in lower case and have no full
// stop because the page supplies both the indent and the stop, as in "  {5}." on the break-even
// page; the names of the rule sets are used the same way in "This store plays the {1}.". The
// last-day and new-machine texts fill a line of their own, so they carry their full stops, and
// where they break, the second line is indented by two spaces like the continued lines of the
// pages.
constexpr const char* kTexts[] = {
    "  F2 Help",
    "Left/Right, PageUp/PageDown pages  Esc, Return close",
    "F2 help: this screen, then the pages every screen shares",
    "page {1}/{2}",
    "Left/Right pages  Esc, Return close",
    "the data file's, whatever the hours",
    "revised rules: it follows the open hours",
    "original rules",
    "revised rules",
    "With the {1} balls lent on the last day ({3}) the break-even\n  ratio with the fixed cost is {2} %.",
    "The {1} balls lent on the last day ({2}) did not even\n  pay the fixed cost.",
    "No business day has been settled yet.",
    "The menu sells ROMs now: new machines come after the closing\n  day {1}.",
    "The menu sells new machines now.",
};
// Catches a lost comma as well as a forgotten text: two neighbouring strings without a comma
// between them join into one, which leaves 13 entries against the 14 keys. The same slip inside a
// page body above is no error at all, as joining is what builds the body. Two texts in the wrong
// order pass unnoticed, so compare the table with the enum after moving a key, and move the text
// in the other language's table too.
static_assert(std::size(kTexts) == static_cast<size_t>(HelpText::count), "one text per key");

}  // namespace

// The cast is needed because an enum class does not turn into an index by itself; closing, for
// example, is 23 and picks the 24th page. There is no range check: count is one past the last page
// and must not be passed. The page comes back by value, but that copies just its two pointers.
// They point to string literals, which last as long as the program, so the caller may keep them
// and must not free them.
HelpPage englishHelpPage(HelpTopic topic) { return kPages[static_cast<size_t>(topic)]; }
// Looks up by position like the pages do: lastDay is 9 and gives the tenth text. Each key has a
// string here, so a valid key does not give null, and the result needs no fallback to Japanese.
// The string is shared and constant: the caller fills the placeholders in a copy of its own. As
// above, count is the size of the table and not a key to pass.
const char* englishText(HelpText id) { return kTexts[static_cast<size_t>(id)]; }
