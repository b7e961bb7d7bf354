// The subjects of a class beyond the frame: a list built in without
// touching existing weights, weights given to classes and subjects, and
// the links rebuilt from the courses of a class and of its parts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace essai_relation_classe_matiere {

using essai::Refus;

class RelationClasseMatiere : public ::testing::Test {
 protected:
  RelationClasseMatiere() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationClasseMatiere>();
    C = Classe(u"6A");
    M1 = Matiere(u"M1");
    M2 = Matiere(u"M2");
    M3 = Matiere(u"M3");
  }
  ~RelationClasseMatiere() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  uint32_t Matiere(const char16_t* ACode) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return Refs.Creer(Base->XiMatiere(), m);
  }
  // A course in subject AMatiere with the resource.
  void Cours(uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource,
             TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c = Base.CoursValide();
    c.NumeroMatiere = AMatiere;
    c.StatutCours = AStatut;
    c.DomaineCours = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = n;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = c.DomaineCours;
    r.NumeroMatiere = AMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  // (class, subject) -> weight.
  std::map<std::pair<uint32_t, uint32_t>, int32_t> Liens() {
    std::map<std::pair<uint32_t, uint32_t>, int32_t> r;
    for (uint32_t n : *Base->XiRelationClasseMatiere()) {
      const TypeRelationClasseMatiere& x = Base->XiRelationClasseMatiere()->Article(n);
      r[{x.NumeroClasse, x.NumeroMatiere}] = x.Poids;
    }
    return r;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationClasseMatiere> S;
  uint32_t C = 0, M1 = 0, M2 = 0, M3 = 0;
};

TEST_F(RelationClasseMatiere, ConstruireGardeLesPoidsExistants) {
  uint32_t n = 0;
  S->Creer(C, M1, 4, n);
  const uint32_t LMatieres[] = {M1, 999, M2};
  S->Construire(C, LMatieres);  // the unknown subject skipped silently
  EXPECT_EQ(Liens(),
            (std::map<std::pair<uint32_t, uint32_t>, int32_t>{{{C, M1}, 4}, {{C, M2}, 1}}));
  EXPECT_EQ(Refus([&] { S->Construire(0, LMatieres); }), "Article inexistant");
}

TEST_F(RelationClasseMatiere, AffecterPoidsCreeOuModifie) {
  const uint32_t C2 = Classe(u"6B");
  uint32_t n = 0;
  S->Creer(C, M1, 4, n);
  const uint32_t LClasses[] = {C, C2};
  const uint32_t LMatieres[] = {M1, M2};
  S->AffecterPoids(3, LClasses, LMatieres);
  EXPECT_EQ(Liens(), (std::map<std::pair<uint32_t, uint32_t>, int32_t>{
                         {{C, M1}, 3}, {{C, M2}, 3}, {{C2, M1}, 3}, {{C2, M2}, 3}}));
}

// A class keeps the subjects of its courses and of its parts' courses; a
// subject no course gives goes; only normal courses add.
TEST_F(RelationClasseMatiere, NormaliserDepuisLesCours) {
  TypePartieDeClasse p;
  Base->XiPartieDeClasse()->ValeursParDefaut(p);
  p.Nom = u"G1";
  p.NumeroClasse = C;
  const uint32_t LPartie = Refs.Creer(Base->XiPartieDeClasse(), p);
  uint32_t n = 0;
  S->Creer(C, M1, 5, n);  // kept, with its weight: a course of C
  S->Creer(C, M2, 2, n);  // no course: deleted
  Cours(M1, TypeGenreRessource::Classe, C);
  Cours(M3, TypeGenreRessource::PartieDivision, LPartie);
  const uint32_t M4 = Matiere(u"M4");
  Cours(M4, TypeGenreRessource::Classe, C, TypeStatutCours::EnseignementRemplacement);
  S->NormaliserPoids();
  EXPECT_EQ(Liens(),
            (std::map<std::pair<uint32_t, uint32_t>, int32_t>{{{C, M1}, 5}, {{C, M3}, 1}}));
}

}  // namespace essai_relation_classe_matiere
}  // namespace tessaron
