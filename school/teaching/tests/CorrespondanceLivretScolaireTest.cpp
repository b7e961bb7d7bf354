// The report book's correspondences on a small school: CreerSupprimer
// rebuilding a pupil's correspondences, and the harness of the services
// this folder declares.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_correspondances {

class Correspondances : public ::testing::Test {
 protected:
  Correspondances() : S(E.Service<IServiceCorrespondanceLivretScolaire>()) {}
  ~Correspondances() override { S = nullptr; }
  uint32_t Creer(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService, uint32_t AEleve) {
    TypeCorrespondanceLivretScolaire c{0, AMeta, AGenre, AService, AEleve};
    return E.Base->XiCorrespondanceLivretScolaire()->CreerArticle(c);
  }
  // (meta-subject, kind, service, pupil) of every row.
  std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>> Lignes() {
    std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>> r;
    auto* t = E.Base->XiCorrespondanceLivretScolaire();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCorrespondanceLivretScolaire& c = t->Article(n);
      r.insert({c.NumeroMetaMatiere, int(c.GenreEnseignement), c.NumeroService, c.NumeroEleve});
    }
    return r;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceCorrespondanceLivretScolaire> S;
};

TEST_F(Correspondances, OneServiceForBothRebuildsTheRows) {
  const uint32_t LAncienne = Creer(7, EnsCommun, 3, 1);
  const uint32_t LIdent = E.Base->XiCorrespondanceLivretScolaire()->GetIdent(LAncienne);
  Creer(7, EnsSpecialite, 3, 1);  // another kind: kept
  Creer(7, EnsCommun, 3, 2);      // another pupil: kept
  const std::vector<uint32_t> LServices{3}, LEleves{1};
  S->CreerSupprimer(LServices, 7, EnsCommun, LServices, LEleves);
  // Deleted and made again: no row keeps the old one's Ident.
  auto* t = E.Base->XiCorrespondanceLivretScolaire();
  for (uint32_t n : t->GetNumerosArticles()) EXPECT_NE(t->GetIdent(n), LIdent);
  EXPECT_EQ(
      Lignes(),
      (std::set<std::tuple<uint32_t, int, uint32_t, uint32_t>>{
          {7, int(EnsCommun), 3, 1}, {7, int(EnsSpecialite), 3, 1}, {7, int(EnsCommun), 3, 2}}));
  // A service the pupil already has is not made twice.
  const std::vector<uint32_t> LAutres{3, 4};
  S->CreerSupprimer({}, 7, EnsCommun, LAutres, LEleves);
  EXPECT_EQ(Lignes().size(), 4u);
}

}  // namespace essai_correspondances

namespace harnais_services_declares {

// The base's default header, which new layouts name, made once.
uint32_t EnteteParDefaut(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) {
  TXiEntete* t = ABase->XiEntete();
  if (t->NumeroEnteteParDefaut() == 0) {
    TypeEntete e;
    t->ValeursParDefaut(e);
    t->SetNumeroEnteteParDefaut(ARefs.Creer(t, e));
  }
  return t->NumeroEnteteParDefaut();
}

const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceCorrespondanceLivretScolaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeCorrespondanceLivretScolaire*>(ARecord);
         c.NumeroMetaMatiere = AVariante ? 2 : 1;
         c.GenreEnseignement = AVariante ? EnsSpecialite : EnsCommun;
         c.NumeroService = 5;
         c.NumeroEleve = AVariante ? 6 : 7;
       }},
      {u"TServiceBulletin",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& b = *static_cast<TypeBulletin*>(ARecord);
         b.Nom = AVariante ? u"Bulletin B" : u"Bulletin A";
         if (b.NumeroEntete == 0) b.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceMaquetteReleve",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMaquetteReleve*>(ARecord);
         m.Libelle = AVariante ? u"Relevé B" : u"Relevé A";
         if (m.NumeroEntete == 0) m.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceInfosBrevetEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeInfosBrevetEleve*>(ARecord);
         // A pupil of its own each time: the creation checks that it exists.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->InitialiserArticle(&e);
         e.Nom = u"BREVET" + U(std::to_string(++LRang));
         i.NumeroEleve = r.Creer(b->XiEleve(), e);
         (void)AVariante;
       }},
      {u"TServiceConvocationConseil",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeConvocationConseil*>(ARecord);
         c.NumeroConseil = AVariante ? 2 : 1;
         c.GenreConvoque = AVariante ? GCC_Responsable : GCC_Eleve;
         c.NumeroConvoque = AVariante ? 4 : 3;
       }},
  };
  return LCas;
}

TS_HARNAIS_SERVICES_DECLARES("school/teaching/");

}  // namespace harnais_services_declares
}  // namespace tessaron
