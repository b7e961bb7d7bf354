// The host companies.
#include "school/model/life/TableSco_Entreprise.h"

namespace tessaron {

// --- TXiEntreprise_Base

TXiEntreprise_Base::TXiEntreprise_Base(const TCiblesEntreprise& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"RaisonSociale"});
  FIndex[1] = CreerIndex(false, {u"!EstExtrait"});
  FIndex[2] = CreerIndex(false, {u"NumeroSiegeSocial"});
  FIndex[3] = CreerIndex(false, {u"NumeroCompagnieAssurance"});
  FIndex[4] = CreerIndex(false, {u"NumeroCoordonnees"});
  FIndex[5] = CreerIndex(false, {u"NumeroDomaineProfessionnel"});
}

void TXiEntreprise_Base::DeclarerReferencements() {
  TXiSco<TypeEntreprise>::DeclarerReferencements();
  if (FCibles.Assurances)
    DeclarerReference({u"NumeroCompagnieAssurance"}, FCibles.Assurances, true);
  DeclarerReferenceCoordonnees(*this, FCibles.Coordonnees);
  if (FCibles.Domaines) DeclarerReference({u"NumeroDomaineProfessionnel"}, FCibles.Domaines, true);
  if (FCibles.Sieges) DeclarerReference({u"NumeroSiegeSocial"}, FCibles.Sieges, true);
}

std::vector<uint32_t> TXiEntreprise_Base::ListerPar(size_t AIndex, uint32_t TypeEntreprise::*AChamp,
                                                    uint32_t AValeur) {
  TypeEntreprise LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

// --- TXiEntreprise

void TXiEntreprise::ValeursParDefaut(TypeEntreprise& AEnregistrement) {
  TXiEntreprise_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.EstExtrait = true;
}

std::vector<uint32_t> TXiEntreprise::ListerParCompagnieAssurance(uint32_t AAssurance) {
  return ListerPar(3, &TypeEntreprise::NumeroCompagnieAssurance, AAssurance);
}
std::vector<uint32_t> TXiEntreprise::ListerParDomaineProfessionnel(uint32_t ADomaine) {
  return ListerPar(5, &TypeEntreprise::NumeroDomaineProfessionnel, ADomaine);
}
std::vector<uint32_t> TXiEntreprise::ListerParSiegeSocial(uint32_t ASiege) {
  return ListerPar(2, &TypeEntreprise::NumeroSiegeSocial, ASiege);
}

TypeCoordonnees TXiEntreprise::GetCoordonnees(uint32_t AEntreprise) {
  TypeCoordonnees r;
  TXiCoordonnees* c = FCibles.Coordonnees;
  if (c) c->ValeursParDefaut(r);
  const TypeEntreprise* e = ArticleExiste(AEntreprise) ? TrouverArticle(AEntreprise) : nullptr;
  if (c && e && e->NumeroCoordonnees != 0 && c->ArticleExiste(e->NumeroCoordonnees))
    r = c->Article(e->NumeroCoordonnees);
  return r;
}

}  // namespace tessaron
