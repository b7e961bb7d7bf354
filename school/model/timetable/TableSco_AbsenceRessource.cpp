// The absences of resources.
#include "school/model/timetable/TableSco_AbsenceRessource.h"

#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"

namespace tessaron {

namespace {

TypeAbsenceRessource CleAbsenceRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeAbsenceRessource r;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return r;
}

}  // namespace

bool EstGenreAbsenceAccompagnable(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

// --- TXiAbsenceRessource_Base

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TypeCibleAvecVide AClasses,
                                                   TXiMotifAbsenceRessource* AMotifs,
                                                   TypeCibleAvecVide AParties,
                                                   TypeCibleAvecVide AProfesseurs)
    : FClasses(std::move(AClasses)),
      FMotifs(AMotifs),
      FParties(std::move(AParties)),
      FProfesseurs(std::move(AProfesseurs)) {
  FIndex[0] =
      CreerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroMotif", u"PlaceDebut"});
  FIndex[1] =
      CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceDebut", u"NumeroMotif"});
  FIndex[2] = CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceFin"});
  FIndex[3] = CreerIndex(false, {u"GenreRessource", u"PlaceDebut"});
  FIndex[4] = CreerIndex(false, {u"GenreRessource", u"PlaceFin"});
  FIndex[5] = CreerIndex(false, {u"NumeroMotif"});
}

void TXiAbsenceRessource_Base::DeclarerReferencements() {
  TXiSco<TypeAbsenceRessource>::DeclarerReferencements();
  if (FMotifs) DeclarerReference({u"NumeroMotif"}, FMotifs, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

void TXiAbsenceRessource_Base::DeclarerValeursInterdites() {
  TXiSco<TypeAbsenceRessource>::DeclarerValeursInterdites();
  const struct {
    TypeGenreRessource Genre;
    const TypeCibleAvecVide* Cible;
  } LCibles[] = {{TypeGenreRessource::Classe, &FClasses},
                 {TypeGenreRessource::Professeur, &FProfesseurs},
                 {TypeGenreRessource::PartieDivision, &FParties}};
  for (const auto& c : LCibles)
    if (const uint32_t n = c.Cible->LireNumeroVide())
      AjouterValeurInterditeParGenre(u"NumeroRessource", int64_t(c.Genre), n);
}

// --- TXiAbsenceRessource

void TXiAbsenceRessource::ValeursParDefaut(TypeAbsenceRessource& AEnregistrement) {
  TXiAbsenceRessource_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroMotif = 0;
}

std::vector<uint32_t> TXiAbsenceRessource::ListerAbsencesDeRessource(uint32_t ARessource,
                                                                     TypeGenreRessource AGenre) {
  const TypeAbsenceRessource LCle = CleAbsenceRessource(AGenre, ARessource);
  return IndexRessourceFin()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::ListerAbsencesDeRessourceParDebut(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  const TypeAbsenceRessource LCle = CleAbsenceRessource(AGenre, ARessource);
  return IndexRessourceDebut()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::ListerAbsencesDeGenre(TypeGenreRessource AGenre) {
  const TypeAbsenceRessource LCle = CleAbsenceRessource(AGenre, 0);
  return IndexGenreDebut()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAbsenceRessource::ListerAbsencesDeMotif(uint32_t AMotif) {
  TypeAbsenceRessource LCle;
  LCle.NumeroMotif = AMotif;
  return IndexMotif()->ChercherNumeros(&LCle, 1);
}

bool TXiAbsenceRessource::AbsenceDeRessourceAPlace(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   uint32_t& AAbsence, uint32_t APlace) {
  for (uint32_t n : ListerAbsencesDeRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource& a = Article(n);
    if (a.PlaceDebut <= APlace && APlace <= a.PlaceFin) {
      AAbsence = n;
      return true;
    }
  }
  AAbsence = 0;
  return false;
}

bool TXiAbsenceRessource::CouvreIntervalle(uint32_t AAbsence, uint32_t APremiere,
                                           uint32_t ADerniere) const {
  const TypeAbsenceRessource& a = GetArticleExistant(AAbsence)->Enregistrement;
  return a.PlaceDebut <= APremiere && ADerniere <= a.PlaceFin;
}

bool TXiAbsenceRessource::ChevaucheIntervalle(uint32_t AAbsence, uint32_t APremiere,
                                              uint32_t ADerniere) const {
  const TypeAbsenceRessource& a = GetArticleExistant(AAbsence)->Enregistrement;
  return !(a.PlaceFin < APremiere || ADerniere < a.PlaceDebut);
}

bool TXiAbsenceRessource::OntMemeMotif(const std::vector<uint32_t>& AAbsences) const {
  if (AAbsences.empty()) return false;
  const uint32_t LMotif = GetArticleExistant(AAbsences.front())->Enregistrement.NumeroMotif;
  for (uint32_t n : AAbsences)
    if (GetArticleExistant(n)->Enregistrement.NumeroMotif != LMotif) return false;
  return true;
}

bool TXiAbsenceRessource::EstAbsenceAccompagnee(uint32_t AAbsence) const {
  const TypeAbsenceRessource* a = TrouverArticle(AAbsence);
  return a && EstGenreAbsenceAccompagnable(a->GenreRessource) && Motifs() &&
         Motifs()->GetStatutMotif(a->NumeroMotif, TypeGenreRessource::Professeur) == Accompagnateur;
}

}  // namespace tessaron
