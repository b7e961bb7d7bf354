// The unavailabilities of meeting sessions.
#include "school/model/life/TableSco_DisponibiliteRencontre.h"

namespace tessaron {

namespace {

// Answers which meeting-session unavailability rows belong to a session or to an element. The
// table builds two indexes on the same three fields in different orders. The indexed lookups fill
// a key record through this helper, then tell the index how many of its leading fields to compare,
// so the fields past that count are mere filler. ListerParResponsable alone uses no index and
// scans the rows.
TypeDisponibiliteRencontre CleDisponibiliteRencontre(uint32_t ASession, TypeGenreRencontre AGenre,
                                                     uint32_t AElement) {
  TypeDisponibiliteRencontre r;
  r.NumeroSessionRencontre = ASession;
  r.GenreElement = AGenre;
  r.NumeroElement = AElement;
  return r;
}

}  // namespace

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiClientServeur_* ASessions)
    : FSessions(ASessions) {
  FIndexSessionGenreElement =
      CreerIndex(true, {u"NumeroSessionRencontre", u"GenreElement", u"NumeroElement"});
  FIndexGenreElementSession =
      CreerIndex(false, {u"GenreElement", u"NumeroElement", u"NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferencements() {
  TXiSco<TypeDisponibiliteRencontre>::DeclarerReferencements();
  if (FSessions) DeclarerReference({u"NumeroSessionRencontre"}, FSessions, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRencontre>(), false, false, u"GenreElement",
                            {u"NumeroElement"});
}

std::vector<uint32_t> TXiDisponibiliteRencontre::ListerParElement(uint32_t AElement,
                                                                  TypeGenreRencontre AGenre) {
  // The session is filler: the count of 2 stops after GenreElement and NumeroElement, and the
  // session, third in the index, only orders the result.
  const TypeDisponibiliteRencontre LCle = CleDisponibiliteRencontre(0, AGenre, AElement);
  return IndexGenreElementSession()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::ListerParSession(uint32_t ASession) {
  // GR_Aucun and 0 do not select rows without an element; with a count of 1 only the session is
  // compared.
  const TypeDisponibiliteRencontre LCle = CleDisponibiliteRencontre(ASession, GR_Aucun, 0);
  return IndexSessionGenreElement()->ChercherNumeros(&LCle, 1);
}

// Walks all the rows, so its cost grows with the table, and the result keeps the order of
// GetNumerosArticles. The genre is tested with the number because another genre can use the same
// number.
std::vector<uint32_t> TXiDisponibiliteRencontre::ListerParResponsable(uint32_t AResponsable) const {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) {
    const TypeDisponibiliteRencontre& d = Article(n);
    if (d.GenreElement == GR_Responsable && d.NumeroElement == AResponsable) r.push_back(n);
  }
  return r;
}

uint32_t TXiDisponibiliteRencontre::TrouverDisponibilite(uint32_t ASession,
                                                         TypeGenreRencontre AGenre,
                                                         uint32_t AElement) {
  const TypeDisponibiliteRencontre LCle = CleDisponibiliteRencontre(ASession, AGenre, AElement);
  return IndexSessionGenreElement()->Chercher(&LCle, 3);
}

}  // namespace tessaron
