// The availabilities.
#include "school/model/timetable/TableSco_Disponibilite.h"

#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

TypeDisponibilite CleDisponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                                   TypeGenreDisponibilite AGenreDispo = GD_Voeu) {
  TypeDisponibilite r;
  r.GenreArticle = AGenre;
  r.NumeroArticle = AArticle;
  r.GenreDisponibilite = AGenreDispo;
  return r;
}

}  // namespace

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClientServeur_* AClasses, TXiCours* ACours,
                                             TXiClientServeur_* AProfesseurs,
                                             TXiClientServeur_* ASalles)
    : FClasses(AClasses), FCours(ACours), FProfesseurs(AProfesseurs), FSalles(ASalles) {
  FIndexArticle = CreerIndex(false, {u"GenreArticle", u"NumeroArticle", u"GenreDisponibilite"});
}

void TXiDisponibilite_Base::DeclarerReferencements() {
  TXiSco<TypeDisponibilite>::DeclarerReferencements();
  DeclarerReferenceParGenre(InfoType<TypeGenreArticleDispo>(), false, false, u"GenreArticle",
                            {u"NumeroArticle"});
}

std::vector<uint32_t> TXiDisponibilite::ListerDisponibilitesDArticle(uint32_t AArticle,
                                                                     TypeGenreArticleDispo AGenre) {
  const TypeDisponibilite LCle = CleDisponibilite(AGenre, AArticle);
  return IndexArticle()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiDisponibilite::ListerDisponibilitesDeGenreArticle(
    TypeGenreArticleDispo AGenre) {
  const TypeDisponibilite LCle = CleDisponibilite(AGenre, 0);
  return IndexArticle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiDisponibilite::ListerDisponibilitesDArticleSurDomaine(
    uint32_t AArticle, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerDisponibilitesDArticle(AArticle, AGenre))
    if (!Article(n).DomaineDisponibilite.EstDisjoint(ADomaine)) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiDisponibilite::ListerDisponibilitesDeGenreSurDomaine(
    uint32_t AArticle, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
    TypeGenreDisponibilite AGenreDisponibilite) {
  const TypeDisponibilite LCle = CleDisponibilite(AGenre, AArticle, AGenreDisponibilite);
  std::vector<uint32_t> r;
  for (uint32_t n : IndexArticle()->ChercherNumeros(&LCle, 3))
    if (!Article(n).DomaineDisponibilite.EstDisjoint(ADomaine)) r.push_back(n);
  return r;
}

bool TXiDisponibilite::CouvrePlace(uint32_t ADisponibilite, uint32_t APlace) const {
  const TypeDisponibilite* d = TrouverArticle(ADisponibilite);
  return d && d->PlaceDebut <= APlace && APlace <= d->PlaceFin;
}

bool TXiDisponibilite::EstIndisponibleDur(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                          const TypeDomaine& ADomaine, uint32_t APlace) {
  for (uint32_t n :
       ListerDisponibilitesDeGenreSurDomaine(AArticle, AGenre, ADomaine, GD_IndisponibiliteDure))
    if (CouvrePlace(n, APlace)) return true;
  return false;
}

}  // namespace tessaron
