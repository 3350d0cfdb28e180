// SPDX-License-Identifier: MIT
// The key scripts of the browser's tests and benchmark, written as
// tools/compare-outputs writes its own.
export const ret5 = '<Return>'.repeat(5);
export const menu = (n) => '<Esc>' + '<Down>'.repeat(n) + '<Return>';
export const newStore = ret5;                  // title entry 1, four dialogs as offered
export const rebuildStore = '<Down>' + ret5;
export const crStore = '<Down><Down>' + ret5;
export const continueBusiness = menu(5);
export const toAutomatic = '<Help><Return><Esc>';       // manual play -> automatic, during a day
export const toHalfAutomatic = '<Help><Return><Return><Esc>';
export const hallShownOff = '<Help><Return><Down><Return><Esc>';
// Every island of the empty hall gets a machine, one model after the other
// in the new-machine list; the menu is left at its entry 4.
let equip = '';
for (let n = 0; n < 12; ++n) {
  if (n > 0) equip += '<Esc><Down>';
  equip += menu(4) + (n > 0 ? '<Down>' : '') + '<Return><Return>';
}
export const equipAll = equip;
export const openEquipped = newStore + equipAll + '<Down><Return>';  // entry 5: business starts
// The exchange rate from 2.5 down to 2.0 yen, on the first management menu.
export const rate20 = menu(0) + '<Tab>' + '<Down>'.repeat(5) + '<Return><Return><Esc>';
