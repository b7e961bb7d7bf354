/*
 * Turns a grade word into display text. NoteEnChaine picks a long or short text for the codes that
 * have one and hands the other words to ChiffresDeNote; the texts are resource strings, loaded at
 * each call through one accessor per text.
 */
#include "school/model/grading/RequetesVisuCalculMoyenne.h"

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/grading/ArithmetiqueNotes.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_NoteAbsent, u"Abs");
TS_RESOURCESTRING(RS_NoteDispense, u"Disp");
TS_RESOURCESTRING(RS_NoteNonNote, u"N.Not");
TS_RESOURCESTRING(RS_NoteInapte, u"Inap");
TS_RESOURCESTRING(RS_NoteNonRendu, u"N.Rdu");
TS_RESOURCESTRING(RS_NoteCourteAbsent, u"AB");
TS_RESOURCESTRING(RS_NoteCourteDispense, u"DI");
TS_RESOURCESTRING(RS_NoteCourteNonNote, u"NN");

}  // namespace

UString TRequetesVisuCalculMoyenne::ChaineAbsent() const {
  return Charger(RS_NoteAbsent);
}
UString TRequetesVisuCalculMoyenne::ChaineDispense() const {
  return Charger(RS_NoteDispense);
}
UString TRequetesVisuCalculMoyenne::ChaineNonNote() const {
  return Charger(RS_NoteNonNote);
}
UString TRequetesVisuCalculMoyenne::ChaineInapte() const {
  return Charger(RS_NoteInapte);
}
UString TRequetesVisuCalculMoyenne::ChaineNonRendu() const {
  return Charger(RS_NoteNonRendu);
}
UString TRequetesVisuCalculMoyenne::ChaineCourteAbsent() const {
  return Charger(RS_NoteCourteAbsent);
}
UString TRequetesVisuCalculMoyenne::ChaineCourteDispense() const {
  return Charger(RS_NoteCourteDispense);
}
UString TRequetesVisuCalculMoyenne::ChaineCourteNonNote() const {
  return Charger(RS_NoteCourteNonNote);
}

UString TRequetesVisuCalculMoyenne::NoteEnChaine(uint16_t ANote, bool ADeuxChiffres,
                                                 bool ACourt) const {
  // KNoteVide and KNoteSansValeur have no case of their own: they reach the default, where
  // ChiffresDeNote gives the empty text for a code.
  switch (ANote) {
    case note::KNoteAbsent:
      return ACourt ? ChaineCourteAbsent() : ChaineAbsent();
    case note::KNoteDispense:
      return ACourt ? ChaineCourteDispense() : ChaineDispense();
    case note::KNoteNonNote:
      return ACourt ? ChaineCourteNonNote() : ChaineNonNote();
    case note::KNoteInapte:
      // The word 0xFFFA reads "Inap" in long form but "DI" in short form, so a short text cannot
      // be turned back into one code.
      return ACourt ? ChaineCourteDispense() : ChaineInapte();
    case note::KNoteNonRendu:
      return ACourt ? ChaineCourteNonNote() : ChaineNonRendu();
    default:
      // ADeuxChiffres matters only here: 0x0532 (5 and 50 hundredths) gives "05,50" with it and
      // "5,50" without.
      return note::ChiffresDeNote(ANote, ADeuxChiffres);
  }
}

}  // namespace tessaron
