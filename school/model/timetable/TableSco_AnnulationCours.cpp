// The course cancellations.
#include "school/model/timetable/TableSco_AnnulationCours.h"

#include <cstring>

#include "database/InfosChamps.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

TypeAnnulationCours CleAnnul(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause) {
  TypeAnnulationCours r;
  r.NumeroCours = ACours;
  r.GenreCauseAnnulation = AGenre;
  r.NumeroCauseAnnulation = ACause;
  return r;
}

// Calls AVisiter(number, record) for each row of AIndex in index order.
template <class FVisiter>
void ParcourirToutAnnul(const TXiAnnulationCours_Base& ATable, TIndexComparaison_* AIndex,
                        FVisiter&& AVisiter) {
  for (uint32_t n : AIndex->ListeNumeros()) AVisiter(n, ATable.Article(n));
}

}  // namespace

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiClientServeur_* AAbsences, TXiCours* ACours)
    : FAbsences(AAbsences), FCours(ACours) {
  FIndexCours =
      CreerIndex(true, {u"NumeroCours", u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
  FIndexCause = CreerIndex(false, {u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
}

void TXiAnnulationCours_Base::DeclarerReferencements() {
  TXiSco<TypeAnnulationCours>::DeclarerReferencements();
  DeclarerReference({u"NumeroCours"}, FCours, false);
  DeclarerReferenceParGenre(InfoType<TypeCauseAnnulationCours>(), false, false,
                            u"GenreCauseAnnulation", {u"NumeroCauseAnnulation"});
}

uint32_t TXiAnnulationCours::ChercherAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                                uint32_t ACause) {
  const TypeAnnulationCours LCle = CleAnnul(ACours, AGenre, ACause);
  return IndexCours()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiAnnulationCours::ListerAnnulationsDuCours(uint32_t ACours) {
  const TypeAnnulationCours LCle = CleAnnul(ACours, cacAbsence, 0);
  return IndexCours()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAnnulationCours::ListerAnnulationsDuCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerAnnulationsDuCours(ACours))
    if (!Article(n).DomaineAnnulation.EstDisjoint(ADomaine)) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiAnnulationCours::ListerAnnulationsDAbsence(uint32_t AAbsence) {
  const TypeAnnulationCours LCle = CleAnnul(0, cacAbsence, AAbsence);
  return IndexCause()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiAnnulationCours::CoursAnnulesParAbsence(uint32_t AAbsence) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerAnnulationsDAbsence(AAbsence))
    r.push_back(GetArticleExistant(n)->Enregistrement.NumeroCours);
  return r;
}

std::vector<uint32_t> TXiAnnulationCours::ListerAnnulationsDeCause(
    TypeCauseAnnulationCours AGenre) {
  std::vector<uint32_t> r;
  ParcourirToutAnnul(*this, IndexCours(), [&](uint32_t n, const TypeAnnulationCours& a) {
    if (a.GenreCauseAnnulation == AGenre) r.push_back(n);
  });
  return r;
}

std::vector<uint32_t> TXiAnnulationCours::ListerAnnulationsSurDomaine(const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  ParcourirToutAnnul(*this, IndexCours(), [&](uint32_t n, const TypeAnnulationCours& a) {
    if (!a.DomaineAnnulation.EstDisjoint(ADomaine)) r.push_back(n);
  });
  return r;
}

bool TXiAnnulationCours::EstAnnulationDAbsence(uint32_t AAnnulation) const {
  return GetArticleExistant(AAnnulation)->Enregistrement.GenreCauseAnnulation == cacAbsence;
}

bool TXiAnnulationCours::EstDeCause(uint32_t AAnnulation, TypeCauseAnnulationCours AGenre) const {
  const TypeAnnulationCours* a = TrouverArticle(AAnnulation);
  return a && a->GenreCauseAnnulation == AGenre;
}

bool TXiAnnulationCours::EstAnnuleParCause(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                           const TypeDomaine& ADomaine) {
  const TypeAnnulationCours LCle = CleAnnul(ACours, AGenre, 0);
  for (uint32_t n : IndexCours()->ChercherNumeros(&LCle, 2))
    if (!Article(n).DomaineAnnulation.EstDisjoint(ADomaine)) return true;
  return false;
}

bool TXiAnnulationCours::EstAnnuleManuellement(uint32_t ACours, const TypeDomaine& ADomaine) {
  return EstAnnuleParCause(ACours, cacManuelle, ADomaine);
}

bool TXiAnnulationCours::EstAnnuleParHistorique(uint32_t ACours, const TypeDomaine& ADomaine) {
  return EstAnnuleParCause(ACours, cacHistorique, ADomaine);
}

TypeDomaine TXiAnnulationCours::GetDomaineAnnulation(uint32_t AAnnulation) const {
  const TypeAnnulationCours* a = TrouverArticle(AAnnulation);
  return a ? a->DomaineAnnulation : TypeDomaine();
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDeCause(uint32_t ACours,
                                                         TypeCauseAnnulationCours AGenre,
                                                         uint32_t ACause) {
  return GetDomaineAnnulation(ChercherAnnulation(ACours, AGenre, ACause));
}

TypeDomaine TXiAnnulationCours::DomaineAnnuleDuCours(uint32_t ACours,
                                                     TypeCausesAnnulationCours AGenres) {
  TypeDomaine r;
  for (uint32_t n : ListerAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours& a = Article(n);
    if (AGenres.Contient(a.GenreCauseAnnulation)) r.AjouterDomaine(a.DomaineAnnulation);
  }
  return r;
}

bool TXiAnnulationCours::RessourceDAbsence(uint32_t AAbsence, TypeGenreRessource& AGenre,
                                           uint32_t& ARessource) const {
  AGenre = TypeGenreRessource::Professeur;
  ARessource = 0;
  const TXiClientServeur_* t = Absences();
  const void* e = t ? t->Enregistrement(AAbsence) : nullptr;
  if (!e) return false;
  const TInfosChamps& c = t->GetInfosChamps();
  const TInfoChamp* g = c.GetInfoChamp(u"GenreRessource");
  const TInfoChamp* r = c.GetInfoChamp(u"NumeroRessource");
  if (!g || !r || g->TypeInfo() != InfoType<TypeGenreRessource>() ||
      r->TypeInfo() != InfoType<uint32_t>())
    return false;
  std::memcpy(&AGenre, g->Adresse(e), sizeof AGenre);
  std::memcpy(&ARessource, r->Adresse(e), sizeof ARessource);
  return true;
}

void TXiAnnulationCours::AbsencesAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               std::vector<uint32_t>& AAbsences,
                                               TypeDomaine& ASemaines,
                                               TypeGenresRessource AGenres) {
  AAbsences.clear();
  ASemaines = TypeDomaine();
  for (uint32_t n : ListerAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours& a = Article(n);
    if (a.GenreCauseAnnulation != cacAbsence || a.DomaineAnnulation.EstDisjoint(ADomaine)) continue;
    TCustomXi::VerifierArticleExiste(Absences(), a.NumeroCauseAnnulation, false);
    TypeGenreRessource g;
    uint32_t r;
    if (!RessourceDAbsence(a.NumeroCauseAnnulation, g, r) || !AGenres.Contient(g)) continue;
    AAbsences.push_back(a.NumeroCauseAnnulation);
    ASemaines.AjouterDomaine(a.DomaineAnnulation * ADomaine);
  }
}

void TXiAnnulationCours::AbsencesDeRessourceAnnulantCours(uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          std::vector<uint32_t>& AAbsences,
                                                          uint32_t ARessource,
                                                          TypeGenreRessource AGenre) {
  TypeDomaine LSemaines;
  AbsencesAnnulantCours(ACours, ADomaine, AAbsences, LSemaines, TypeGenresRessource{AGenre});
  if (ARessource == 0) return;
  std::erase_if(AAbsences, [&](uint32_t n) {
    TypeGenreRessource g;
    uint32_t r;
    return !RessourceDAbsence(n, g, r) || r != ARessource;
  });
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDuCoursParAbsenceDeRessource(
    const TypeDomaine& ADomaine, TypeGenreRessource AGenre, uint32_t ACours, uint32_t ARessource) {
  std::vector<uint32_t> r;
  const TypeAnnulationCours LCle = CleAnnul(ACours, cacAbsence, 0);
  for (uint32_t n : IndexCours()->ChercherNumeros(&LCle, 2)) {
    const TypeAnnulationCours& a = Article(n);
    if (a.DomaineAnnulation.EstDisjoint(ADomaine)) continue;
    TypeGenreRessource g;
    uint32_t x;
    if (RessourceDAbsence(a.NumeroCauseAnnulation, g, x) && g == AGenre && x == ARessource)
      r.push_back(n);
  }
  return r;
}

}  // namespace tessaron
