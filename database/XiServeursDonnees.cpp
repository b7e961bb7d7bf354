// The data-server and secondary-server tables of the users base.
#include "database/XiServeursDonnees.h"

namespace tessaron {

namespace {

// Plain function that the index filter can hold. AContexte must be the TXiServeurDonnees pointer
// the constructor passes as this, since a static_cast from void* adjusts no base-class address.
// The call it forwards is virtual, so a derived table's filter applies.
TypeModeIndexation FiltreNomPublieServeurs(const void* AContexte, const void* AEnregistrement) {
  return static_cast<const TXiServeurDonnees*>(AContexte)->FiltreIndexNomPublie(
      *static_cast<const TypeServeurDonnees*>(AEnregistrement));
}

}  // namespace

TXiServeurDonnees::TXiServeurDonnees() {
  FIndexGUID = DeclarerIndex(true, {u"GUID"});
  FIndexNomSysteme = DeclarerIndex(true, {u"NomSysteme"});
  FIndexNomPublie =
      DeclarerIndexFiltre({u"NomPublie"}, TFiltreIndex{&FiltreNomPublieServeurs, this, nullptr});
}

TypeModeIndexation TXiServeurDonnees::FiltreIndexNomPublie(
    const TypeServeurDonnees& AEnregistrement) const {
  // Several servers may have an empty name, while two both named "Compta" would collide.
  return AEnregistrement.NomPublie.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiServeurDonnees::GetServeurParNomSysteme(UStringView ANomSysteme) {
  TypeServeurDonnees LCle;
  LCle.NomSysteme = UString(ANomSysteme);
  return FIndexNomSysteme->Chercher(&LCle, 0);
}

bool TXiServeurDonnees::PeutSupprimer(uint32_t ANumero) {
  // At 0, FServeurUnique protects nothing. At 3, article 3 is refused and article 4 goes on to the
  // inherited check, whatever FModeMonoServeur holds.
  if (FServeurUnique != 0 && ANumero == FServeurUnique) return false;
  return TXiSynchroniseUTI<TypeServeurDonnees>::PeutSupprimer(ANumero);
}

void TXiServeurDonnees::Vider() {
  TXiSynchroniseUTI<TypeServeurDonnees>::Vider();
  // A number kept past the emptying would make PeutSupprimer refuse any later article that
  // received it.
  FServeurUnique = 0;
}

bool TXiServeurDonnees::LireParametresPublication(uint32_t AArticle,
                                                  TypeParametresPublication& AParametres) {
  const TypeServeurDonnees* r = TrouverArticle(AArticle);
  if (!r) return false;
  AParametres = r->ParametresPublication;
  return true;
}

bool TXiServeurDonnees::EcrireParametresPublication(uint32_t AArticle,
                                                    const TypeParametresPublication& AParametres) {
  const TypeServeurDonnees* a = TrouverArticle(AArticle);
  if (!a || !PeutModifier(AArticle)) return false;
  // The found article is const, so the change is made on a full copy, which carries the other
  // fields over unchanged.
  TypeServeurDonnees r = *a;
  r.ParametresPublication = AParametres;
  try {
    return Modifier(AArticle, r);
  } catch (const EOperationImpossibleCS&) {
    // Only this exception turns into false; others reach the caller.
    return false;
  }
}

TXiServeurSecondaire::TXiServeurSecondaire(TXiServeurDonnees* AServeursDonnees)
    : FServeursDonnees(AServeursDonnees) {
  FIndexGUID = DeclarerIndex(true, {u"GUID"});
  FIndexServeur = DeclarerIndex(true, {u"NumeroServeurDonnees", u"Genre", u"NomPublie"});
}

void TXiServeurSecondaire::DeclarerReferencements() {
  TXiSynchroniseUTI<TypeServeurSecondaire>::DeclarerReferencements();
  DeclarerReference({u"NumeroServeurDonnees"}, FServeursDonnees, false);
}

std::vector<uint32_t> TXiServeurSecondaire::GetServeursSecondairesDuServeur(
    uint32_t AServeurDonnees) {
  TypeServeurSecondaire LCle;
  LCle.NumeroServeurDonnees = AServeurDonnees;
  // The 1 limits the match to the first index field, so the key's default Genre and empty
  // NomPublie do not narrow the result.
  return FIndexServeur->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
