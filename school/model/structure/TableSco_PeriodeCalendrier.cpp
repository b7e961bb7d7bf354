// The calendar periods table.
#include "school/model/structure/TableSco_PeriodeCalendrier.h"

namespace tessaron {

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base() : TXiSco<TypePeriodeCalendrier>(1) {
  // Uniqueness bears on the pair: two periods may share a name if their weeks differ, or share
  // their weeks if their names differ.
  FIndexDomaineLibelle = CreerIndex(true, {u"DomainePeriode", u"Libelle"});
  FIndexDomaine = CreerIndex(false, {u"DomainePeriode"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
  // The filter named here is pure virtual; a call through this pointer reaches the derived class's
  // version, which must therefore be constructed before a row is indexed.
  FIndexOrigineCreation = CreerIndexDeclare({u"OrigineCreation"},
                                            &TXiPeriodeCalendrier_Base::FiltreIndexOrigineCreation);
}

TXiPeriodeCalendrier::TXiPeriodeCalendrier() = default;

void TXiPeriodeCalendrier::ValeursParDefaut(TypePeriodeCalendrier& AEnregistrement) {
  TXiPeriodeCalendrier_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPC_Utilisateur;
  AEnregistrement.Couleur = CCouleurPeriodeCalendrierDefaut;
  AEnregistrement.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::FiltreIndexOrigineCreation(
    const TypePeriodeCalendrier& AEnregistrement) const {
  // The row's origin decides its own mode: a second row of OCPC_Pre_AnneeComplete conflicts with
  // the first, while the other predefined origins accept several rows.
  switch (AEnregistrement.OrigineCreation) {
    case OCPC_Utilisateur:
      return modeNonIndexe;
    case OCPC_Pre_AnneeComplete:
      return modeUnique;
    default:
      return modeNonUnique;
  }
}

bool TXiPeriodeCalendrier::PeutModifier(uint32_t ANumero) {
  // The test is on the number given to SetNumeroAnneeComplete, not on the origin: a row of origin
  // OCPC_Pre_AnneeComplete is not protected by its origin alone.
  return !EstNumeroDesigne(ANumero) && TXiPeriodeCalendrier_Base::PeutModifier(ANumero);
}

bool TXiPeriodeCalendrier::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPeriodeCalendrier_Base::PeutSupprimer(ANumero);
}

uint32_t TXiPeriodeCalendrier::ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine,
                                                           UStringView ALibelle) {
  TypePeriodeCalendrier LCle;
  LCle.DomainePeriode = ADomaine;
  LCle.Libelle = UString(ALibelle);
  return IndexDomaineLibelle()->Chercher(&LCle, 0);
}

uint32_t TXiPeriodeCalendrier::ChercherParOrigine(TypeOrigineCreationPeriodeCalendrier AOrigine) {
  // Users' rows are left out of the index by the filter, so a search there could not find them.
  if (AOrigine == OCPC_Utilisateur) return 0;
  TypePeriodeCalendrier LCle;
  LCle.OrigineCreation = AOrigine;
  return IndexOrigineCreation()->Chercher(&LCle, 1);
}

TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(std::span<const uint32_t> ANumeros) const {
  TypeDomaine r;
  // Periods may overlap or be listed twice, since a union counts a week once: weeks 1 to 3 and 3
  // to 5 give 1 to 5. An empty list leaves the domain as constructed.
  for (uint32_t n : ANumeros)
    if (const TypePeriodeCalendrier* p = TrouverArticle(n)) r.AjouterDomaine(p->DomainePeriode);
  return r;
}

}  // namespace tessaron
