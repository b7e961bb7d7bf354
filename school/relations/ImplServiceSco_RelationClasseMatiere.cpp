// The subjects of a class with their weights. Construire adds the missing
// links of a class (weight 1, a failing one skipped silently); AffecterPoids
// weighs each class with each subject, creating what is missing, the first
// failure ending it; NormaliserPoids rebuilds every class's links from the
// courses: a link no course of the class or of its parts gives goes, the
// subjects of the normal courses are built in (existing links keep their
// weight). No transaction of its own: the writes belong to the caller's.
// Rights are checked at dispatch. Main thread only.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_classe_matiere {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClasseMatiere>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// The subjects course ACours gives to the resource.
std::vector<uint32_t> MatieresPour(TBaseXiSco* B, uint32_t ACours, TypeGenreRessource AGenre,
                                   uint32_t ARessource) {
  std::vector<uint32_t> r;
  B->RequetesCoursDeRessource()->MatieresDeCoursPourRessource(
      TypeDateEffet::MakeAnnuel(), ACours, AGenre, ARessource, true,
      TypeDomaine::DepuisValeur(TypeDomaine::Masque), r);
  return r;
}

// The class a course resource stands for: a class, or a part's class.
uint32_t ClasseDeRessource(TBaseXiSco* B, const TypeRelationCoursRessource& x) {
  if (x.GenreRessource == TypeGenreRessource::Classe) return x.NumeroRessource;
  if (x.GenreRessource != TypeGenreRessource::PartieDivision) return 0;
  const TypePartieDeClasse* p = B->XiPartieDeClasse()->TrouverArticle(x.NumeroRessource);
  return p ? p->NumeroClasse : 0;
}

class TPropresRelationClasseMatiere : public TObjetInterfacable,
                                      public TNonApplicable_IServiceRelationClasseMatiere {
 public:
  TS_CLASSE(TPropresRelationClasseMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClasseMatiere)
  explicit TPropresRelationClasseMatiere(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void Construire(uint32_t ANumeroClasse, std::span<const uint32_t> ATableauMatieres) override {
    TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, false);
    IPtr<IServiceRelationClasseMatiere> s = Service();
    // The result is dropped: failures are silent.
    ExecuterSurTableauEnNiveaux(
        FBase, CreerResultatSuppressionTableauPartielle(0), FBase->XiMatiere(), ATableauMatieres,
        OOT_ContinuerSiErreur, [&](uint32_t m) {
          if (FBase->XiRelationClasseMatiere()->ChercherRelation(ANumeroClasse, m)) return;
          uint32_t n = 0;
          s->Creer(ANumeroClasse, m, 1, n);
        });
  }

  void AffecterPoids(int32_t APoids, std::span<const uint32_t> AClasses,
                     std::span<const uint32_t> AMatieres) override {
    IPtr<IServiceRelationClasseMatiere> s = Service();
    for (uint32_t k : AClasses)
      for (uint32_t m : AMatieres) {
        if (const uint32_t r = FBase->XiRelationClasseMatiere()->ChercherRelation(k, m)) {
          s->ModifierPoids(r, APoids);
          continue;
        }
        uint32_t n = 0;
        s->Creer(k, m, APoids, n);
      }
  }

  void NormaliserPoids() override {
    SupprimerLiensSansCours();
    ConstruireDepuisCoursNormaux();
  }

 private:
  IPtr<IServiceRelationClasseMatiere> Service() const {
    return ServiceRequis<IServiceRelationClasseMatiere>(FBase);
  }

  // The subjects the courses of the class and of its parts give them.
  std::set<uint32_t> MatieresDeClasse(uint32_t AClasse) {
    std::set<uint32_t> r;
    TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
    auto Ajouter = [&](TypeGenreRessource g, uint32_t x) {
      for (uint32_t n : t->ListerRelationsParRessource(x, g))
        for (uint32_t m : MatieresPour(FBase, t->Article(n).NumeroCours, g, x)) r.insert(m);
    };
    Ajouter(TypeGenreRessource::Classe, AClasse);
    for (uint32_t p : FBase->XiPartieDeClasse()->ListerPartiesDeClasse(AClasse))
      Ajouter(TypeGenreRessource::PartieDivision, p);
    return r;
  }

  void SupprimerLiensSansCours() {
    TXiRelationClasseMatiere* t = FBase->XiRelationClasseMatiere();
    std::map<uint32_t, std::set<uint32_t>> LMatieres;
    std::vector<uint32_t> LASupprimer;
    for (uint32_t n : *t) {
      const TypeRelationClasseMatiere& x = t->Article(n);
      if (!x.NumeroClasse || !x.NumeroMatiere) continue;
      auto it = LMatieres.find(x.NumeroClasse);
      if (it == LMatieres.end())
        it = LMatieres.emplace(x.NumeroClasse, MatieresDeClasse(x.NumeroClasse)).first;
      if (!it->second.contains(x.NumeroMatiere)) LASupprimer.push_back(n);
    }
    IPtr<IServiceRelationClasseMatiere> s = Service();
    for (uint32_t n : LASupprimer) s->Supprimer(n);
  }

  void ConstruireDepuisCoursNormaux() {
    TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
    const uint32_t LVide = FBase->XiMatiere()->NumeroMatiereVide();
    for (uint32_t c : *FBase->XiCours()) {
      if (FBase->XiCours()->Article(c).StatutCours != TypeStatutCours::EnseignementNormal) continue;
      for (uint32_t n : t->ListerRelationsDuCours(c)) {
        const TypeRelationCoursRessource x = t->Article(n);
        const uint32_t k = ClasseDeRessource(FBase, x);
        if (!k) continue;
        std::vector<uint32_t> m = MatieresPour(FBase, c, x.GenreRessource, x.NumeroRessource);
        std::erase(m, LVide);
        if (!m.empty()) Construire(k, m);
      }
    }
  }

  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationClasseMatiere>(ABase));
}

}  // namespace relation_classe_matiere

const TDeclarationService& DeclarationServiceRelationClasseMatiere() {
  using enum TypeOperationDeclaree;
  using namespace relation_classe_matiere;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClasseMatiere",
      .Interface = IServiceRelationClasseMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPoids", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"Creer", u"ANumeroMatiere", &Matieres},
                {u"Construire", u"ANumeroClasse", &Classes},
                {u"Construire", u"ATableauMatieres.Elements", &Matieres},
                {u"AffecterPoids", u"AClasses.Elements", &Classes},
                {u"AffecterPoids", u"AMatieres.Elements", &Matieres}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClasseMatiere);

}  // namespace tessaron
