// The pupils' grades (IServiceNoteDEleve): each operation in a level of its
// own, the grade, its mask (0xFFFE: none) and, on demand, the assessment's
// statistics together. A word with the sign bit that is no code (a negative
// grade) is refused: the averaging would read it as above any scale.
// Main thread only.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_MasqueNote.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace service_note_d_eleve {

constexpr uint16_t KSansMasque = note::KNoteSansValeur;

TS_RESOURCESTRING(RS_NoteNegative, u"Une note ne peut être négative.");

constexpr auto& Notes = TableSco<&TBaseXiSco::XiNoteDEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Devoirs = TableSco<&TBaseXiSco::XiDevoir>;

TypeNoteDEleve& Note(TAppelDeclare& AAppel) {
  return *static_cast<TypeNoteDEleve*>(AAppel.Enregistrement);
}

void RefuserNoteNegative(uint16_t ANote) {
  if ((ANote & 0x8000) != 0 && note::EstUneNote(ANote))
    throw EArgumentInvalide(Charger(RS_NoteNegative));
}

void Recalculer(TBaseXiSco* B, uint32_t ADevoir) {
  ServiceRequis<IServiceDevoir>(B)->CalculerMoyenneEtEcartType(ADevoir);
}

void ControlerValeur(TAppelDeclare& AAppel) {
  RefuserNoteNegative(Note(AAppel).Note);
}

// After a creation: the statistics, then the mask.
void RecalculerEtMasquer(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  if (!AAppel.Numero) return;
  if (Parametre<bool>(AAppel, u"AMAJDevoir")) Recalculer(B, Note(AAppel).NumeroDevoir);
  const uint16_t LMasque = Parametre<uint16_t>(AAppel, u"AMasque");
  if (LMasque == KSansMasque) return;
  uint32_t LCree = 0;
  ServiceRequis<IServiceMasqueNote>(B)->Creer(AAppel.Numero, LMasque, LCree);
}

// The value written, the statistics on demand, then the mask created,
// changed or deleted.
void ModifierValeur(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const uint16_t LNote = Parametre<uint16_t>(AAppel, u"ANote");
  const uint16_t LMasque = Parametre<uint16_t>(AAppel, u"AMasque");
  RefuserNoteNegative(LNote);
  TypeNoteDEleve r;
  B->XiNoteDEleve()->LireExistant(n, r);
  r.Note = LNote;
  B->XiNoteDEleve()->Modifier(n, r);
  if (Parametre<bool>(AAppel, u"AMAJDevoir")) Recalculer(B, r.NumeroDevoir);
  IPtr<IServiceMasqueNote> s = ServiceRequis<IServiceMasqueNote>(B);
  if (const uint32_t m = B->XiMasqueNote()->MasqueDeLaNote(n)) {
    if (LMasque == KSansMasque)
      s->Supprimer(m);
    else
      s->Modifier(m, LMasque);
  } else if (LMasque != KSansMasque) {
    uint32_t LCree = 0;
    s->Creer(n, LMasque, LCree);
  }
}

// Before a deletion: its masks.
void SupprimerMasques(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  IPtr<IServiceMasqueNote> s = ServiceRequis<IServiceMasqueNote>(B);
  for (uint32_t m : B->XiMasqueNote()->MasquesDeLaNote(AAppel.Numero)) s->Supprimer(m);
}

// After it: the assessment's statistics on demand.
void RecalculerApresSuppression(TAppelDeclare& AAppel) {
  if (Parametre<bool>(AAppel, u"AAvecMAJDevoir"))
    Recalculer(AAppel.Base, Note(AAppel).NumeroDevoir);
}

}  // namespace service_note_d_eleve

const TDeclarationService& DeclarationServiceNoteDEleve() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_note_d_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceNoteDEleve",
      .Interface = IServiceNoteDEleve::IID,
      .Table = &Notes,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AMasque", u"AMAJDevoir"},
                      .Avant = &ControlerValeur,
                      .Apres = &RecalculerEtMasquer},
                     {.Methode = u"ModifierValeur",
                      .Genre = Modification,
                      .Remplacer = &ModifierValeur},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerMasques,
                      .Apres = &RecalculerApresSuppression}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroEleve",
                 .Table = &Eleves,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroDevoir",
                 .Table = &Devoirs,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNoteDEleve);

}  // namespace tessaron
