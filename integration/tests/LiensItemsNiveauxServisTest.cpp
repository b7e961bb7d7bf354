// The item-level links of the served base, called over loopback by the
// built server program's client, which holds a copy of the base, on a base
// of a level and five items, two of them linked: a modifying user links
// items to the level as arrays (an item already linked listed, an array
// refused whole) and deletes arrays naming one link twice (refused whole,
// or the link deleted once and listed); calls marked "SIMULATION" leave
// nothing. After SIGTERM and a restart the base holds the links the
// replies said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "database/GestionDonneesAnnexesBaseXi.h"
#include "essais/RefusEssai.h"
#include "integration/tests/AnnexesEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveau.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

using essai::Refus;
using essai::TAnnexesEssai;
namespace essai_liens_items_niveaux_servis {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;
using TNumeros = std::vector<uint32_t>;

// The Idents of the fixture: a level, five items, the third and fourth
// linked to the level.
struct TFixture {
  uint32_t Niveau = 0;
  TNumeros Items, Liens;
};

TFixture EcrireFixture(const fs::path& AFichier) {
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LEcriture;
  LEcriture.Lier(&*b);
  TReferencesRequisesEssai R;
  TypeNiveau v;
  b->XiNiveau()->ValeursParDefaut(v);
  v.Libelle = u"5EME";
  const uint32_t n = R.Creer(b->XiNiveau(), v);
  TNumeros LItems, LLiens;
  for (int k = 0; k < 5; ++k) {
    TypeCompetence c;
    c.IdCompetence = c.Libelle = u"IT" + U(std::to_string(k));
    c.Ordre = k;
    LItems.push_back(R.Creer(b->XiCompetence(), c));
  }
  for (int k : {2, 3})
    LLiens.push_back(
        R.Creer(b->XiRelationItemNiveau(), TypeRelationItemNiveau{0, n, LItems[k], 0}));
  const IPtr<IErreur> e = LEcriture.Creer(AFichier.string());
  if (e && e->EstErreur()) throw std::runtime_error(banc::TexteErreur(e));
  TFixture f{b->XiNiveau()->GetIdent(n), {}, {}};
  for (uint32_t i : LItems) f.Items.push_back(b->XiCompetence()->GetIdent(i));
  for (uint32_t l : LLiens) f.Liens.push_back(b->XiRelationItemNiveau()->GetIdent(l));
  return f;
}

// The numbers a reply lists; ARefus: the call's refusal, "(rien)" without.
template <class F>
TNumeros Listes(F&& AAppel, std::string& ARefus) {
  IPtr<IResultat> r;
  ARefus = Refus([&] { r = AAppel(); });
  TNumeros v;
  if (r) NumerosEnErreurDeResultat(r, v);
  return v;
}

TEST(LiensItemsNiveauxServis, LesLiensSontCeQueLesReponsesOntDit) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LFichier = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LFichier.parent_path());
  const TFixture f = EcrireFixture(LFichier);
  // The client's copy of the base binds the numbers of the calls and of
  // the replies, its own, to the Idents on the wire.
  const fs::path LFichierCopie = LServeur.Instance / "CopieClient.kiv";
  fs::copy_file(LFichier, LFichierCopie);
  essai::TBaseServieRelue LCopie(LFichierCopie);
  ASSERT_EQ(LCopie.Erreur, "");
  const uint32_t nv = LCopie->XiNiveau()->GetNumeroParIdent(f.Niveau);
  TNumeros i, l;
  for (uint32_t x : f.Items) i.push_back(LCopie->XiCompetence()->GetNumeroParIdent(x));
  for (uint32_t x : f.Liens) l.push_back(LCopie->XiRelationItemNiveau()->GetNumeroParIdent(x));
  ASSERT_EQ(std::count(i.begin(), i.end(), 0u) + std::count(l.begin(), l.end(), 0u), 0);
  ASSERT_EQ(i.size() * l.size(), 10u);
  // The duplicate item's number is no link's in the copy, so that a reply
  // naming it on the links' table cannot pass.
  ASSERT_FALSE(LCopie->XiRelationItemNiveau()->ArticleExiste(i[2]));

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    TListeProxiesServicesInvocables LRecus;
    ASSERT_EQ(Refus([&] {
                c.Client.RecupererProxies(1, c.Liste, 2, LRecus,
                                          Nouveau<TContexteSerialisationNetBase>(LCopie.Net()));
              }),
              "(rien)");
    IPtr<IProxyServiceInvocable> p = LRecus.GetProxy(IServiceRelationItemNiveau::IID);
    ASSERT_TRUE(p);
    const IPtr<TAnnexesEssai> LAnnexes = Nouveau<TAnnexesEssai>();
    p->GetInvocateurService()->SetGestionDonneesAnnexes(
        IPtr<IGestionDonneesAnnexes>(LAnnexes.get()));
    const IPtr<IServiceRelationItemNiveau> s = As<IServiceRelationItemNiveau>(p);
    std::string m;

    // Simulated: the calls answer as if run, and leave nothing.
    LAnnexes->Texte = KDonneesAnnexesSimulation;
    Listes([&] { return s->CreerTableau(nv, TNumeros{i[4]}, 0, OOT_ContinuerSiErreur); }, m);
    EXPECT_EQ(m, "(rien)");
    Listes([&] { return s->SupprimerTableau(TNumeros{l[1]}, OOT_ContinuerSiErreur); }, m);
    EXPECT_EQ(m, "(rien)");
    LAnnexes->Texte.clear();

    // The third item already linked: the others made, it listed.
    EXPECT_EQ(
        Listes(
            [&] {
              return s->CreerTableau(nv, TNumeros{i[0], i[1], i[2]}, 0, OOT_ContinuerSiErreur);
            },
            m),
        TNumeros{i[2]});
    EXPECT_EQ(m, "(rien)");
    // All or nothing: the fifth item is not made beside the fourth, still
    // linked after the simulated deletion.
    Listes([&] { return s->CreerTableau(nv, TNumeros{i[4], i[3]}, 0, OOT_AnnulerSiErreur); }, m);
    EXPECT_NE(m.find("Erreur(s) lors de la création d'un tableau d'articles"), std::string::npos)
        << m;

    // One link named twice: all or nothing keeps it...
    const TNumeros LDeuxFois{l[0], l[0]};
    Listes([&] { return s->SupprimerTableau(LDeuxFois, OOT_AnnulerSiErreur); }, m);
    EXPECT_NE(m.find("Erreur(s) lors de la suppression d'un tableau d'articles"), std::string::npos)
        << m;
    // ...going on deletes it once and lists it by its Ident.
    EXPECT_EQ(Listes([&] { return s->SupprimerTableau(LDeuxFois, OOT_ContinuerSiErreur); }, m),
              TNumeros{l[0]});
    EXPECT_EQ(m, "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  const uint32_t n = LBase->XiNiveau()->GetNumeroParIdent(f.Niveau);
  ASSERT_NE(n, 0u);
  TXiRelationItemNiveau* t = LBase->XiRelationItemNiveau();
  TNumeros LLies;
  for (uint32_t k : t->GetNumerosArticles()) {
    const TypeRelationItemNiveau& a = t->Article(k);
    if (a.NumeroNiveau == n) LLies.push_back(LBase->XiCompetence()->GetIdent(a.NumeroItem));
  }
  std::sort(LLies.begin(), LLies.end());
  TNumeros LAttendus{f.Items[0], f.Items[1], f.Items[3]};
  std::sort(LAttendus.begin(), LAttendus.end());
  EXPECT_EQ(LLies, LAttendus);
  EXPECT_EQ(t->GetNumeroParIdent(f.Liens[0]), 0u);
  EXPECT_NE(t->GetNumeroParIdent(f.Liens[1]), 0u);
}

}  // namespace
}  // namespace essai_liens_items_niveaux_servis
}  // namespace tessaron
