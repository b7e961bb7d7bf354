/*
 * Feeds the grades into one table through the base's averaging query and reads the average and its
 * deviations back from that table, and derives a file name from an assessment's GUID.
 */
#include "school/teaching/StatistiquesDevoir.h"

#include "foundation/noyau/CasseAscii.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TableauDeNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"

namespace tessaron {

note::TStatistiquesDevoir StatistiquesDesNotes(TBaseXiSco* ABase,
                                               std::span<const uint16_t> ANotes) {
  constexpr uint16_t KUn = note::ComposerNote(1, 0);
  TRequetesCalculMoyenne* q = ABase->RequetesCalculMoyenne();
  const uint16_t LBareme = q->BaremeReference();
  TypeTableauDeNotes LTableau;
  LTableau.InitialiserTableau();
  for (const uint16_t n : ANotes)
    q->AjouterNote(n, KUn, LTableau, false, LBareme, false, false, false);
  note::TStatistiquesDevoir s;
  s.Moyenne = q->CalculerMoyenne(LTableau, true, note::PasDArrondi, KUn, KUn);
  // Comes after the average because the deviations are taken around s.Moyenne; both calls read the
  // same table, filled by the loop above.
  q->CalculerEcarts(LTableau, s.EcartSup, note::PasDArrondi, s.Moyenne, s.EcartInf);
  return s;
}

UString NomDuCorrige(const TypeDevoir& ADevoir) {
  return MinusculesAscii(ADevoir.IdentifiantGUID.VersTexte());
}

}  // namespace tessaron
