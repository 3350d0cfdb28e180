// Altered ROM purchase for the machine under the cursor.
#pragma once

void buyRom();
