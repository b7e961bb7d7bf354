// The journals of the server, as its initialisation creates them: the
// exception journal (IJournalException), the event journals
// (IJournauxEvenements), the administration journal (IAdminJournalEvenement)
// and its handler of simple messages. They live in journal/.
#pragma once

#include "journal/AdminJournalServeur.h"
#include "journal/JournalEvenements.h"
#include "journal/JournalException.h"
#include "journal/JournalHttpPeriodiqueSimple.h"
