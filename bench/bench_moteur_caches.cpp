// bench_moteur's calculation caches: the checksum of what the base's query
// caches and course-weight cache answer after a fixed sequence of edits,
// each published to the base's calculation caches as the stored tables
// publish a write, the per-place occupation cache kept by the writer as the
// course services keep it. Every answer is asked again of the same cache
// wholly invalidated: a difference (a stale entry the notifications left)
// is counted into the checksum and written to stderr.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BancMoteur.h"
#include "bench/BaseServicesBanc.h"
#include "database/PublisherBaseXi.h"
#include "database/Type_PublishSubscribeStd.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron::banc::bench_moteur {

namespace {

// Every answer of the caches, first as they stand, then once more after a
// whole invalidation; ADifferences counts the answers that changed.
class TReponsesCaches {
 public:
  explicit TReponsesCaches(TEcoleGenereeMoteur& AEcole) : FEcole(AEcole), B(*AEcole.Base) {}

  uint64_t Somme(const std::vector<uint32_t>& ACoursEdites, uint64_t& ADifferences) {
    const std::vector<uint64_t> LServies = Reponses(ACoursEdites);
    const std::vector<std::string> LQuestions = std::move(FQuestions);
    B.RequetesCacheOccupation()->Invalider();
    B.RequetesCacheRessourceOccupation()->InvaliderToutes(KToutesInfosROC);
    B.RequetesEleve()->ViderCachePartiesLiees();
    FEcole.Cache->InvaliderCache();
    const std::vector<uint64_t> LFraiches = Reponses(ACoursEdites);
    ADifferences = 0;
    for (size_t i = 0; i < LServies.size() && i < LFraiches.size(); ++i)
      if (LServies[i] != LFraiches[i] && ++ADifferences <= 10)
        std::fprintf(stderr, "caches_editions: périmée: %s (%llx au lieu de %llx)\n",
                     LQuestions[i].c_str(), static_cast<unsigned long long>(LServies[i]),
                     static_cast<unsigned long long>(LFraiches[i]));
    if (LServies.size() != LFraiches.size()) ++ADifferences;
    TSomme s;
    s.Ajouter(LServies.size());
    for (uint64_t v : LServies) s.Ajouter(v);
    s.Ajouter(ADifferences);
    return s.Valeur;
  }

 private:
  std::vector<uint64_t> Reponses(const std::vector<uint32_t>& ACoursEdites) {
    std::vector<uint64_t> r;
    FQuestions.clear();
    const TypeDomaine W = FEcole.SemainesTravaillees;
    const uint32_t pps = B.ParametresGrille()->GetPlacesParSemaine();
    std::vector<TypeGenreRessourceEtNumero> LClasses;
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
      for (uint32_t n : FEcole.Ressources[g]) LClasses.push_back(CreerGenreRessourceEtNumero(g, n));
    // The per-place occupation of classes and parts.
    TRequetesCacheOccupation& o = *B.RequetesCacheOccupation();
    for (const TypeGenreRessourceEtNumero& x : LClasses)
      for (uint32_t p = 0; p < pps; ++p)
        Ajouter(r, o.OccupationRessourceAPlace(p, x, W).Valeur(), "occupation", x.Genre, x.Numero,
                p);
    // The per-resource occupation and, for classes and parts, the placed
    // durations of each working week.
    TRequetesCacheRessourceOccupation& ro = *B.RequetesCacheRessourceOccupation();
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                 TypeGenreRessource::PartieDivision, TypeGenreRessource::Groupe,
                                 TypeGenreRessource::Salle})
      for (uint32_t n : FEcole.Ressources[g]) {
        TypeDuree d;
        ro.OccupationRessource(g, n, d, W);
        Ajouter(r, uint64_t(TypeDuree::EnUnitesArrondies(d, 24 * 60 * 4)), "occupation annuelle", g,
                n, 0);
      }
    for (const TypeGenreRessourceEtNumero& x : LClasses)
      for (int32_t s : W.ToDynArray())
        Ajouter(r, ro.DureePlaceeRessource(x.Genre, x.Numero, s), "durée placée", x.Genre, x.Numero,
                uint32_t(s));
    // The linked parts of each class.
    TRequetesEleve& e = *B.RequetesEleve();
    for (const std::vector<uint32_t>& LParties : FEcole.PartiesDeClasse)
      for (uint32_t p : LParties)
        for (uint32_t q : LParties)
          Ajouter(r, e.SontPartiesLiees(TypeDateEffet{}, p, q), "parties liées",
                  TypeGenreRessource::PartieDivision, p, q);
    // The weights of the edited courses for their classes and parts.
    TXiRelationCoursRessource& rc = *B.XiRelationCoursRessource();
    for (uint32_t c : ACoursEdites) {
      if (!B.XiCours()->ArticleExiste(c)) continue;
      for (uint32_t n : rc.GetNumerosArticles()) {
        const TypeRelationCoursRessource& x = rc.Article(n);
        if (x.NumeroCours != c) continue;
        if (x.GenreRessource != TypeGenreRessource::Classe &&
            x.GenreRessource != TypeGenreRessource::PartieDivision)
          continue;
        Ajouter(r, uint32_t(FEcole.Cache->GetPoids(x.GenreRessource, x.NumeroRessource, c, true)),
                "poids", x.GenreRessource, x.NumeroRessource, c);
      }
    }
    return r;
  }

  // One answer, and the question it answers (for the report of stale ones).
  void Ajouter(std::vector<uint64_t>& AReponses, uint64_t AReponse, const char* AQuestion,
               TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ADetail) {
    AReponses.push_back(AReponse);
    FQuestions.push_back(std::string(AQuestion) + " " + std::to_string(int(AGenre)) + "/" +
                         std::to_string(ANumero) + " " + std::to_string(ADetail));
  }

  TEcoleGenereeMoteur& FEcole;
  TBaseXiSco& B;
  std::vector<std::string> FQuestions;
};

// The fixed edits, published as the stored tables do, inside a transaction
// rolled back at the end; the caches are wholly invalidated afterwards so
// that the other cases meet the school as it was.
uint64_t SommeCachesApresEditions() {
  TEcoleGenereeMoteur& e = Ecole();
  TBaseXiSco& B = *e.Base;
  TBaseServicesBanc services(&B);
  CreerNonCompte<TScoCachesCalcul>(&B, true);
  TPublisherBaseXi& publieur = *B.Publisher();
  TXiCours& tc = *B.XiCours();
  TXiRelationCoursRessource& rc = *B.XiRelationCoursRessource();
  TRequetesCacheOccupation& o = *B.RequetesCacheOccupation();
  const TypeDomaine W = e.SemainesTravaillees;
  const uint32_t ppj = B.ParametresGrille()->GetPlacesParJour();

  auto Publier = [&](const TCustomXi& ATable, TypeOperation AOperation, void* ANouveau,
                     uint32_t n) {
    publieur.NotifierApi(ATable.ClassName(), AOperation, ANouveau, n);
  };
  // A record changed as its table's layer does it: the event before with
  // the new record, the write, the event after.
  auto Modifier = [&](auto& ATable, uint32_t n, auto ANouveau) {
    Publier(ATable, cNotifAvantModification, &ANouveau, n);
    ATable.Modifier(n, ANouveau);
    Publier(ATable, cNotifApresModification, nullptr, n);
  };

  // Caches filled before the edits, as a served base's are.
  uint64_t differences = 0;
  TReponsesCaches reponses(e);
  (void)reponses.Somme({}, differences);

  IPtr<ITransactionBase> t = B.DebuterTransaction(0);
  std::vector<uint32_t> edites;
  uint32_t rang = 0;
  for (uint32_t k : e.Cours) {
    if (!tc.ArticleExiste(k) || rang++ % 7 != 0) continue;
    TypeCours c = tc.Article(k);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
        c.Parente != TypeParenteCours::CoursSimple)
      continue;
    o.EnleverCours(k, W);
    switch (edites.size() % 4) {
      case 0:  // moved by one place within its day
        if (c.Duree > 0 && c.Duree < ppj)
          c.Place = c.Place % ppj + c.Duree < ppj ? c.Place + 1 : c.Place - 1;
        Modifier(tc, k, c);
        break;
      case 1: {  // one week less
        const std::vector<int32_t> s = c.DomaineCours.ToDynArray();
        if (!s.empty()) c.DomaineCours.EnleverSemaine(s.back());
        Modifier(tc, k, c);
        break;
      }
      case 2:  // taken off the grid
        c.Etat = TypeEtatCours::APoser;
        Modifier(tc, k, c);
        break;
      default:  // its first relation loses its first week
        for (uint32_t n : rc.GetNumerosArticles()) {
          TypeRelationCoursRessource x = rc.Article(n);
          if (x.NumeroCours != k) continue;
          const std::vector<int32_t> s = x.DomaineRelation.ToDynArray();
          if (!s.empty()) x.DomaineRelation.EnleverSemaine(s.front());
          Modifier(rc, n, x);
          break;
        }
    }
    o.AjouterCours(k, W);
    edites.push_back(k);
    if (edites.size() == 200) break;
  }
  // Class-subject weights and pupils moved between the parts of a class.
  TXiRelationClasseMatiere& cm = *B.XiRelationClasseMatiere();
  rang = 0;
  for (uint32_t n : cm.GetNumerosArticles()) {
    if (rang++ % 5 != 0) continue;
    TypeRelationClasseMatiere x = cm.Article(n);
    x.Poids = x.Poids % 4 + 1;
    Modifier(cm, n, x);
  }
  std::map<uint32_t, const std::vector<uint32_t>*> partiesSoeurs;
  for (const std::vector<uint32_t>& parties : e.PartiesDeClasse)
    for (uint32_t p : parties) partiesSoeurs[p] = &parties;
  TXiRelationRessourceEleve& re = *B.XiRelationRessourceEleve();
  rang = 0;
  for (uint32_t n : re.GetNumerosArticles()) {
    TypeRelationRessourceEleve x = re.Article(n);
    if (x.GenreRessource != TypeGenreRessource::PartieDivision || rang++ % 3 != 0) continue;
    const auto i = partiesSoeurs.find(x.NumeroRessource);
    if (i == partiesSoeurs.end() || i->second->size() < 2) continue;
    const std::vector<uint32_t>& soeurs = *i->second;
    x.NumeroRessource =
        soeurs[(std::find(soeurs.begin(), soeurs.end(), x.NumeroRessource) - soeurs.begin() + 1) %
               soeurs.size()];
    Modifier(re, n, x);
  }

  const uint64_t somme = reponses.Somme(edites, differences);
  if (differences != 0)
    std::fprintf(stderr, "caches_editions: %llu réponses périmées\n",
                 static_cast<unsigned long long>(differences));
  t->Rollback();
  t = nullptr;
  B.AjouterObjetDeClasse(TScoCachesCalcul::ClasseStatique(), nullptr);
  o.Invalider();
  B.RequetesCacheRessourceOccupation()->InvaliderToutes(KToutesInfosROC);
  B.RequetesEleve()->ViderCachePartiesLiees();
  e.Cache->InvaliderCache();
  return somme;
}

}  // namespace

std::map<std::string, uint64_t (*)()> CasCachesCalcul() {
  return {{"caches_editions", &SommeCachesApresEditions}};
}

}  // namespace tessaron::banc::bench_moteur
