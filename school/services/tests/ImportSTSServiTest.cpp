// The staff steps of the national import that create grading services and
// a new MEF's subject relations, through the services this program serves
// (the import's own tests run over doubles, school/exchange/tests): the
// durations from the grid's place, the grading service's volume and key.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace import_sts_servi_test {
namespace {

// A TypeDuree is read in units of 1440 to the day, that is in whole minutes, so the tests compare
// integers. A duration that falls between two minutes is rounded first.
int32_t Minutes(TypeDuree ADuree) {
  return TypeDuree::EnUnitesArrondies(ADuree, 1440);
}

// Both tests start from a school where one national subject is already tied to one subject of the
// base. The import rows they add name only MatiereGEP, so finding Matiere in the result shows that
// the import went through that link.
class ImportSTSServi : public ::testing::Test {
 protected:
  ImportSTSServi() {
    TBaseXiSco* b = &*f.Base;
    // The weighting 1/1 a base holds, which new relations take.
    TypePonderation w;
    w.Numerateur = w.Denominateur = 1;
    // The weighting has to exist before it can be the default: the inner call creates it and gives
    // the number that the outer call stores.
    b->XiPonderation()->SetNumeroPonderationParDefaut(b->XiPonderation()->CreerArticle(w));
    b->ParametresGrille()->SetPlacesParSequence(1);
    // The grid is set before any import runs, since the expected durations derive from it: one
    // place fills one sequence of 55 minutes.
    b->ParametresGrille()->SetDureeSequence(TypeDuree::DepuisUnitesEntieres(1440, 55));
    // The same establishment number goes into the national subject, division, teacher and service,
    // and into the import itself.
    E = b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    TypeMatiereGEP mg;
    b->XiMatiereGEP()->ValeursParDefaut(mg);
    mg.Code = u"MA";
    mg.Matricule = u"0613";
    mg.Libelle = u"Maths";
    mg.NumeroEtablissementBase = E;
    MatiereGEP = f.Refs.Creer(b->XiMatiereGEP(), mg);
    TypeMatiere m;
    b->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"MA";
    m.Libelle = u"Maths";
    Matiere = f.Refs.Creer(b->XiMatiere(), m);
    // The relation repeats the code and matricule given to the national subject above; keep the
    // two in step when changing either.
    TypeRelationMatiereMatiereGEP r{0, Matiere, MatiereGEP, u"MA", u"0613"};
    b->XiRelationMatiereMatiereGEP()->CreerArticle(r);
  }
  TBaseXiSco* B() { return &*f.Base; }

  // The member initialisers, f included, run before the constructor body, which can therefore use
  // the base at once and then replace the zeros.
  essai_structure::TEcoleEssai f;
  uint32_t E = 0, MatiereGEP = 0, Matiere = 0;
};

TEST_F(ImportSTSServi, UnNouveauMEFRecoitSaMatiereAvecLesDureesDeLaPlace) {
  TypeMEFGEP g;
  g.Code = u"100";
  g.Libelle = u"3EME";
  const uint32_t LMEFGEP = f.Refs.Creer(B()->XiMEFGEP(), g);
  TypeRelationMatiereMEFGEP r;
  // The relation points to the national subject and national MEF by their GEP numbers; the import
  // must turn both into numbers of the base's own tables.
  r.NumeroMatiereGEP = MatiereGEP;
  r.NumeroMEFGEP = LMEFGEP;
  // 3 is not a count of whole 55 minute places: the test expects 82 minutes from it, so one unit
  // is worth half a place, 27.5 minutes.
  r.DureeService = 3;
  r.ModaliteDElection = TypeModaliteDElection::Facultative;
  f.Refs.Creer(B()->XiRelationMatiereMEFGEP(), r);
  TTraitementImportStsSiecleBaseXiSco t(B(), E, nullptr, nullptr, nullptr);
  t.TransfererMEFS({});
  const uint32_t LMEF = B()->XiMEF()->GetNumeroParCodes(u"100", u"");
  ASSERT_NE(LMEF, 0u);
  std::vector<TypeRelationMatiereMEF> L;
  // The table is walked whole and filtered on the new MEF, so relations that belong to another MEF
  // do not disturb the count.
  for (uint32_t n : *B()->XiRelationMatiereMEF())
    if (B()->XiRelationMatiereMEF()->Article(n).NumeroMEF == LMEF)
      L.push_back(B()->XiRelationMatiereMEF()->Article(n));
  // This must stop the test on failure, because L[0] is read right after.
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].NumeroMatiere, Matiere);
  EXPECT_TRUE(L[0].DepuisGEP);
  // 3 x 27.5 = 82.5 minutes, which must come out as 82 and not 83. Minimum and maximum both take
  // this one duration.
  EXPECT_EQ(Minutes(L[0].DureeMinimum), 82);
  EXPECT_EQ(Minutes(L[0].DureeMaximum), 82);
  EXPECT_EQ(L[0].ModaliteDElection, TypeModaliteDElection::Facultative);
}

TEST_F(ImportSTSServi, UnServiceDeNotationParServiceGEPDontToutEstLie) {
  TypeDivisionGEP d;
  B()->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"3A";
  d.NumeroEtablissementBase = E;
  const uint32_t LDivision = f.Refs.Creer(B()->XiDivisionGEP(), d);
  TypeClasse c;
  B()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"3A";
  // The class is tied to its division by a field of its own record, whereas the subject and the
  // teacher are tied through relation records.
  c.NumeroDivisionGEP = LDivision;
  c.NumeroNiveau = f.Niveau(OCN_Pre_3EME);
  const uint32_t LClasse = f.Refs.Creer(B()->XiClasse(), c);
  TypeProfesseurGEP pg;
  B()->XiProfesseurGEP()->ValeursParDefaut(pg);
  pg.NumeroIndividu = u"I1";
  pg.Nom = u"Roux";
  pg.NumeroEtablissementBase = E;
  const uint32_t LProfGEP = f.Refs.Creer(B()->XiProfesseurGEP(), pg);
  TypeProfesseur p;
  B()->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Roux";
  const uint32_t LProf = f.Refs.Creer(B()->XiProfesseur(), p);
  // Without this relation the national teacher would have no counterpart to put in the service's
  // key.
  TypeRelationProfesseurProfesseurGEP rp{0, LProf, LProfGEP, u"I1"};
  B()->XiRelationProfesseurProfesseurGEP()->CreerArticle(rp);
  TypeServiceGEP s;
  B()->XiServiceGEP()->ValeursParDefaut(s);
  s.NumeroProfesseur = LProfGEP;
  s.NumeroMatiere = MatiereGEP;
  // The genre tells which table NumeroGroupe is a number of, so the two fields have to change
  // together.
  s.GenreGroupe = EstUneDivisionGEP;
  s.NumeroGroupe = LDivision;
  s.DureeCoursPlaces = 4;
  s.NumeroEtablissement = E;
  f.Refs.Creer(B()->XiServiceGEP(), s);
  TInfosImport i;
  // The service table is registered before the run, so that the numbers created in it can be read
  // back from i afterwards.
  i.AjouterInfo(u"Services", B()->XiService());
  TTraitementImportStsSiecleBaseXiSco t(B(), E, &i, nullptr, nullptr);
  t.TraiterServicesNotation();
  // The key is made of the base's own numbers, Matiere, LClasse and LProf, although the imported
  // row held only GEP ones. A result of 0 means that no such service exists.
  const uint32_t n = B()->XiService()->ChercherService(GS_Matiere, Matiere, LClasse, 0, LProf);
  ASSERT_NE(n, 0u);
  // 4 units of 27.5 minutes give 110, two full places, with nothing to round.
  EXPECT_EQ(Minutes(B()->XiService()->Article(n).VolumeHoraire), 110);
  // Comparing the whole list also proves that the run reported no second service.
  EXPECT_EQ(i.ArticlesCrees(B()->XiService()), (std::vector<uint32_t>{n}));
  // Run again: the key exists, nothing more.
  const size_t LNombre = B()->XiService()->GetNumerosArticles().size();
  t.TraiterServicesNotation();
  // The count is compared with the one taken after the first run, not with a fixed number, so
  // services already in the school do not matter.
  EXPECT_EQ(B()->XiService()->GetNumerosArticles().size(), LNombre);
}

}  // namespace
}  // namespace import_sts_servi_test
}  // namespace tessaron
