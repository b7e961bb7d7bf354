// The base's establishments table.
#include "school/model/structure/TableSco_EtablissementBase.h"

#include "database/InfosChamps.h"

namespace tessaron {

// The password container is masked by its type; the certificate, a plain
// byte array, by its field.
TS_CHAMPS_MASQUES(TypeEtablissementBase, u"CertificatSynchroSconetChiffre");

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEntete* AEntetes,
                                                     TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
  FIndexRang = CreerIndexDeclare({u"Rang"}, &TXiEtablissementBase_Base::FiltreIndexRang);
  FIndexEnteteParDefaut = CreerIndex(false, {u"NumeroEnteteParDefaut"});
  FIndexEtablissement = CreerIndex(false, {u"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferencements() {
  TXiSco<TypeEtablissementBase>::DeclarerReferencements();
  if (FEntetes) DeclarerReference({u"NumeroEnteteParDefaut"}, FEntetes, false);
  if (FEtablissements) DeclarerReference({u"NumeroEtablissement"}, FEtablissements, false);
}

void TXiEtablissementBase::ValeursParDefaut(TypeEtablissementBase& AEnregistrement) {
  TXiEtablissementBase_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Sensible = false;
  AEnregistrement.OrigineConstruction = OC_NouvelleBase;
  AEnregistrement.NumeroEnteteParDefaut = Entetes() ? Entetes()->NumeroEnteteParDefaut() : 0;
}

TypeModeIndexation TXiEtablissementBase::FiltreIndexRang(
    const TypeEtablissementBase& AEnregistrement) const {
  return AEnregistrement.Rang == Et_Principal ? modeUnique : modeNonUnique;
}

bool TXiEtablissementBase::PeutSupprimer(uint32_t ANumero) {
  return (ANumero == 0 || ANumero != GetNumeroEtablissementPrincipal()) &&
         TXiEtablissementBase_Base::PeutSupprimer(ANumero);
}

uint32_t TXiEtablissementBase::GetNumeroParRang(TypeRangEtablissement ARang) {
  TypeEtablissementBase LCle;
  LCle.Rang = ARang;
  return ChercherSiUnique(IndexRang(), LCle);
}

std::vector<uint32_t> TXiEtablissementBase::ListerParEnteteParDefaut(uint32_t AEntete) {
  TypeEtablissementBase LCle;
  LCle.NumeroEnteteParDefaut = AEntete;
  return IndexEnteteParDefaut()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiEtablissementBase::GetNumeroEtablissement(uint32_t ANumero) const {
  const TypeEtablissementBase* r = TrouverArticle(ANumero);
  return r ? r->NumeroEtablissement : 0;
}

}  // namespace tessaron
