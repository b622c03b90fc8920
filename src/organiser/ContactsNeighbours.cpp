// The Contacts page's reading in its least form: the contacts page replaces these
// bodies with its own file when it is built. Until then the list stays empty.
#include "app/PagesF.h"

void TForm1::ReadContacts() {}

void TForm1::ContactsListBoxClick() {}
