/*
 * Turns each caught exception or message into one bracketed line and hands it to a monthly text
 * journal. Whatever the formatting or the writing raises stops here, so recording an error never
 * causes a second one.
 */
#include "journal/JournalException.h"

#include "foundation/noyau/Format.h"

namespace tessaron {

TJournalException::TJournalException(const UString& ARepertoireBase)
    : TObjetInterfacable(true),
      FJournal(Nouveau<TJournalHttpPeriodiqueSimple>(u"JournalExceptions",
                                                     ARepertoireBase + u"JournalExceptions/.log",
                                                     false, true, false, 5)) {
  // The journal is created inactive; being unannounced, it writes no line of its own when switched
  // on.
  FJournal->SetActif(true);
}

void TJournalException::EcrireException(const UString& ANomClasse, const UString& AMessage,
                                        const UString& AContexte, uint32_t AAdresse) {
  try {
    FJournal->Ecrire(
        Format(u"[%s][%s][%s] %s", {AContexte, ANomClasse, Format(u"%.8X", {AAdresse}), AMessage}));
  } catch (...) {
  }
}

void TJournalException::EcrireMessage(const UString& AContexte, const UString& AMessage) {
  try {
    FJournal->Ecrire(Format(u"[%s] %s", {AContexte, AMessage}));
  } catch (...) {
  }
}

}  // namespace tessaron
