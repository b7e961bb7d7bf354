/*
 * Declares, as one table, how each operation of the calculator-parameters interface writes to the
 * base's parameter set. A plain entry ties an operation to a single setter of the set; an
 * operation that must adjust, convert or split its arguments goes through one of the small
 * functions above the table. Those that may write more than once are wrapped in EnTransaction, so
 * their writes stand or fall together. The functions keep no state: they receive the set to change
 * and read at most its current values or the country's defaults.
 */
#include "school/base/ImplServiceSco_ParametresCalculateur.h"

#include <cstring>

#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

namespace parametres_calculateur {

using I = IServiceParametresCalculateur;
using J = IParametresCalculateurRW;
using R = TReglagesParametres<I, J>;

// On with no violation allowed: one first.
void Activer(TAppelParametres&, J& AJeu, TypeGenreAssouplissement AGenre, bool AActif) {
  // The count is raised before the switch, so turning a relaxation on does not leave it active
  // with nothing to allow. With a count of 0, activation stores 1 and then switches on; with a
  // count of 3 the 3 is kept. Switching off leaves the count alone, so a later activation finds it
  // again.
  if (AActif && AJeu.GetAssouplissementNbViolations(AGenre) == 0)
    AJeu.SetAssouplissementNbViolations(AGenre, 1);
  AJeu.SetAssouplissementActif(AGenre, AActif);
}

// None allowed: the relaxation off first.
void NombreDeViolations(TAppelParametres&, J& AJeu, TypeGenreAssouplissement AGenre,
                        int32_t ANombre) {
  // The counterpart of Activer: the relaxation goes off before its count reaches 0. A non-zero
  // count does not switch it back on, so going from 2 to 0 and then to 2 ends with the relaxation
  // inactive.
  if (ANombre == 0) AJeu.SetAssouplissementActif(AGenre, false);
  AJeu.SetAssouplissementNbViolations(AGenre, ANombre);
}

void Priorites(TAppelParametres&, J& AJeu, TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
  // Ranks count from 1 in the set but from 0 in the list: rank 1 takes AListe[0] and rank 3 takes
  // AListe[2]. All three are rewritten at each call.
  for (int32_t rang = 1; rang <= 3; ++rang)
    AJeu.SetChoixOptim(AGenre, rang, AListe[static_cast<size_t>(rang - 1)]);
}

// The grouping and free-day options: the secondary defaults when APourProfs
// is their check state, the calculation defaults otherwise.
void EtalerAuto(TAppelParametres&, J& AJeu, bool APourProfs, bool) {
  TypeParametresSelonPays p;
  // The record is filled from the country's defaults, not from the current settings, so whatever
  // the two options held before is overwritten.
  ValeursParDefautSelonPays(p);
  const TypeOptionsSecondairesEtalementCours& s = p.OptionsSecondairesEtalementCours;
  // This is an equality, not a test that both are true: APourProfs false with EtatCoche false also
  // selects the secondary values, while true with false selects the calculation defaults. The
  // operation's last boolean plays no part in the choice.
  const bool LSecondaires = APourProfs == s.EtatCoche;
  AJeu.SetOptionsCalcul(
      TypeGenreOption::Regroupement,
      LSecondaires ? s.Regroupement : p.OptionsCalculDef[size_t(TypeGenreOption::Regroupement)]);
  AJeu.SetOptionsCalcul(
      TypeGenreOption::JourneeLibre,
      LSecondaires ? s.JourneeLibre : p.OptionsCalculDef[size_t(TypeGenreOption::JourneeLibre)]);
}

// The transmitted diagnostics are a type of their own, while the setter takes TypeDiagnostics, so
// the bytes are carried across unchanged. The length is that of the destination: the transmitted
// form must hold at least as many bytes in the same layout, and a change to either type must keep
// this true.
void Indisponibilites(TAppelParametres&, J& AJeu, const TypeDiagnosticsTransmis& AValeur) {
  TypeDiagnostics d;
  std::memcpy(d.Octets(), AValeur.Octets(), sizeof(TypeDiagnostics));
  AJeu.SetIndispANePasAppliquer(d);
}

// Both bounds use the same criterion index, so an index outside the arrays is refused by the first
// setter, before either bound is written. The two values are not compared here.
void BornesDebutFin(TAppelParametres&, J& AJeu, int32_t ACritere, int32_t ADebut, int32_t AFin) {
  AJeu.SetBornesMultiCalculDebut(ACritere, ADebut);
  AJeu.SetBornesMultiCalculFin(ACritere, AFin);
}

void Seuils(TAppelParametres&, J& AJeu, TypeGenreAssouplissement AGenre, int32_t AVal1,
            int32_t AVal2) {
  AJeu.SetAssouplissementSeuil1(AGenre, AVal1);
  AJeu.SetAssouplissementSeuil2(AGenre, AVal2);
}

const TDeclarationServiceParametres& Declaration() {
  // Built at the first call and kept until the program ends, so the reference returned stays
  // valid. In each entry the text, the interface method and the setter or function must name the
  // same operation. Indisponibilites needs no transaction because it makes a single write; a
  // function that gains a second write should be wrapped like the others.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresCalculateur",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresCalculateur>,
      {
          R::Reglage(u"ModifierOptionCalcul", &I::ModifierOptionCalcul, &J::SetOptionsCalcul),
          EnTransaction(R::Code(u"ModifierBornesMultiCalculDebutFin",
                                &I::ModifierBornesMultiCalculDebutFin, &BornesDebutFin)),
          R::Reglage(u"ModifierBornesMultiCalculPas", &I::ModifierBornesMultiCalculPas,
                     &J::SetBornesMultiCalculPas),
          R::Reglage(u"ModifierRegrouperAutourDemiPension", &I::ModifierRegrouperAutourDemiPension,
                     &J::SetRegrouperAutourDemiPension),
          R::Reglage(u"ModifierOptionsCalculQuinzaines", &I::ModifierOptionsCalculQuinzaines,
                     &J::SetOptionsCalculQuinzaines),
          R::Reglage(u"ModifierInfosPoidsLimiteMatin", &I::ModifierInfosPoidsLimiteMatin,
                     &J::SetInfosPoidsLimiteMatin),
          R::Reglage(u"ModifierInfosPoidsLimiteJournee", &I::ModifierInfosPoidsLimiteJournee,
                     &J::SetInfosPoidsLimiteJournee),
          R::Reglage(u"ModifierInfosPoidsLimiteApMidi", &I::ModifierInfosPoidsLimiteApMidi,
                     &J::SetInfosPoidsLimiteApMidi),
          R::Reglage(u"ModifierJourneesAIgnorer", &I::ModifierJourneesAIgnorer,
                     &J::SetJourneesAIgnorer),
          R::Reglage(u"ModifierRepartitionServicesDP", &I::ModifierRepartitionServicesDP,
                     &J::SetRepartitionServicesDP),
          R::Reglage(u"ModifierRegroupementRencontres", &I::ModifierRegroupementRencontres,
                     &J::SetRegroupementRencontres),
          R::Reglage(u"ModifierMaxContraintesParRessource", &I::ModifierMaxContraintesParRessource,
                     &J::SetMaxContraintesParRessource),
          R::Code(u"ModifierIndispANePasAppliquer", &I::ModifierIndispANePasAppliquer,
                  &Indisponibilites),
          R::Reglage(u"ModifierEtalerCoursSurSemaine_Optim",
                     &I::ModifierEtalerCoursSurSemaine_Optim, &J::SetEtalerCoursSurSemaineOptim),
          R::Reglage(u"ModifierAutoriserDepassementSeuils", &I::ModifierAutoriserDepassementSeuils,
                     &J::SetAutoriserDepassementSeuils),
          EnTransaction(R::Code(u"ModifierAssouplissement_SetActif",
                                &I::ModifierAssouplissement_SetActif, &Activer)),
          EnTransaction(R::Code(u"ModifierAssouplissement_SetNbViolations",
                                &I::ModifierAssouplissement_SetNbViolations, &NombreDeViolations)),
          R::Reglage(u"ModifierAssouplissement_SetSeuil1", &I::ModifierAssouplissement_SetSeuil1,
                     &J::SetAssouplissementSeuil1),
          EnTransaction(R::Code(u"ModifierAssouplissement_SetSeuils",
                                &I::ModifierAssouplissement_SetSeuils, &Seuils)),
          R::Reglage(u"ModifierViolationsActives", &I::ModifierViolationsActives,
                     &J::SetViolationsActives),
          EnTransaction(R::Code(u"ModifierPrioritesOptimisation", &I::ModifierPrioritesOptimisation,
                                &Priorites)),
          EnTransaction(R::Code(u"ModifierEtalerCoursSurSemaine_Auto",
                                &I::ModifierEtalerCoursSurSemaine_Auto, &EtalerAuto)),
          EnTransaction(R::Reglage(u"ModifierIncompatibiliteMatiere2jours",
                                   &I::ModifierIncompatibiliteMatiere2jours,
                                   &J::SetIncompatibiliteMatiere2jours)),
      }};
  return d;
}

}  // namespace parametres_calculateur

// Gives the table a name outside the inner namespace. The header uses this function's address as a
// template argument, which a table built at run time could not be.
const TDeclarationServiceParametres& DeclarationServiceParametresCalculateur() {
  return parametres_calculateur::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresCalculateur);

}  // namespace tessaron
