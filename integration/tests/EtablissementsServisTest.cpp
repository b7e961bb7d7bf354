// The establishments and classes of the served base, called over loopback
// by the built server program's clients: a class the modifying user
// creates then deletes is gone after a restart while its neighbour stays;
// the export folders an administrator sets lie in the export root the
// server's folder settings give (else "Exports" of the instance), whatever
// is outside it, a plain http address and a modifying user refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_EtablissementBase.h"

namespace tessaron {

using essai::Refus;
namespace essai_etablissements_servis {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

// Two classes share one base so that the deletion can be told from a loss of the whole table: 4A
// must be gone from the reread base and 4B must still be there under its name.
TEST(EtablissementsServis, UneClasseSupprimeeParLeClientLEstApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LPartie = 0, LReste = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServiceClasse>();
    // Creer returns the new class's identifier through its last argument. A failure ends the test
    // here, since the calls and lookups below depend on both identifiers.
    ASSERT_EQ(Refus([&] { s->Creer(u"4A", false, LPartie); }), "(rien)");
    ASSERT_EQ(Refus([&] { s->Creer(u"4B", false, LReste); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->Supprimer(LPartie, {}, {}); }), "(rien)");
    // The same call again shows that the first deletion took effect in the running server: the
    // identifier no longer leads to a record.
    EXPECT_EQ(Refus([&] { s->Supprimer(LPartie, {}, {}); }), "Article inexistant");
    // Every class at once is an administrator's.
    const std::string LDroit = Refus([&] { s->SupprimerToutes({}, {}, OOT_ContinuerSiErreur); });
    // Only a fragment of the message is checked, and the whole text is printed on failure.
    // "(rien)", the result of an accepted call, does not contain it, so an accepted call fails
    // here too.
    EXPECT_NE(LDroit.find("refusé"), std::string::npos) << LDroit;
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiClasse()->GetNumeroParIdent(LPartie), 0u);
  // Identifiers are what the client keeps across the restart; the record number is looked up again
  // in the reread base, 0 meaning that no record has that identifier. Finding 4B also shows that
  // the refused deletion of all classes removed nothing.
  const uint32_t k = b->XiClasse()->GetNumeroParIdent(LReste);
  ASSERT_NE(k, 0u);
  EXPECT_EQ(b->XiClasse()->Article(k).Nom, u"4B");
}

struct TCasRacine {
  const char* Nom;
  // The folder the settings give the code "EXPORTATION", under the test's
  // root; empty: none, the server declares its default.
  const char* Declaree;
};

class EtablissementsServisExport : public ::testing::TestWithParam<TCasRacine> {};

TEST_P(EtablissementsServisExport, LesDossiersDExportRestentDansLaRacineDuServeur) {
  S LServeur{essai::ProgrammeServeur()};
  const std::string d = GetParam().Declaree;
  // An empty Declaree gives Instance/Exports; "Partage/Sorties" gives Racine/Partage/Sorties,
  // which lies outside the default folder, so a server ignoring its settings would fail the path
  // checks below.
  const fs::path LRacine = d.empty() ? LServeur.Instance / "Exports" : LServeur.Racine / d;
  // The declaration has to be added before Demarrer, so that the program has it when it starts.
  if (!d.empty())
    LServeur.AjouterParametres(
        "<REPERTOIRES VERSION=\"1\"><REPERTOIRE><CODE>EXPORTATION</CODE><CATEGORIE>CATEXPORTATION</"
        "CATEGORIE><CHEMIN>" +
        LRacine.string() + "</CHEMIN></REPERTOIRE></REPERTOIRES>");
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t e = 0;
  {
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    essai::TClientBaseServie LLea(LServeur);
    auto a = LPaul.Service<IServiceEtablissementBase>();
    auto m = LLea.Service<IServiceEtablissementBase>();
    ASSERT_EQ(Refus([&] { m->Creer(Et_Secondaire, u"Annexe", u"0750001A", e); }), "(rien)");
    // These two accepted changes set the values that the final checks expect; every later call in
    // this block must be refused and leave them as they are.
    EXPECT_EQ(Refus([&] { a->ModifierCheminExportSocleEnt(e, u"ENT"); }), "(rien)");
    EXPECT_EQ(Refus([&] { a->ModifierCheminExportMalVero(e, u"VieScolaire"); }), "(rien)");
    // Two ways out of the root are tried: a relative path climbing above it and an absolute path
    // elsewhere.
    EXPECT_EQ(Refus([&] { a->ModifierCheminExportSocleEnt(e, u"../ailleurs"); }),
              "Le dossier ../ailleurs n'est pas dans le dossier d'exportation du serveur");
    EXPECT_EQ(Refus([&] { a->ModifierCheminExportMalVero(e, u"/etc"); }),
              "Le dossier /etc n'est pas dans le dossier d'exportation du serveur");
    TypeExportationSocleEnt x;
    // The refused record changes the destination kind as well as the address, so a partial write
    // would show up below as TSED_Url or a non-empty address.
    x.SocleEntDestination = TSED_Url;
    x.UrlExportationSocleEnt = u"http://ent.exemple.org/depot";
    EXPECT_EQ(Refus([&] { a->ModifierExportationSocleEnt(e, x); }),
              "L'adresse http://ent.exemple.org/depot est refusée : seule une adresse https est "
              "acceptée");
    const std::string LDroit = Refus([&] { m->ModifierCheminExportSocleEnt(e, u"Autre"); });
    EXPECT_NE(LDroit.find("refusé"), std::string::npos) << LDroit;
    EXPECT_EQ(Refus([&] { a->ModifierCheminExportSocleEnt(e + 999, u"ENT"); }),
              "Article inexistant");
  }
  // The server is stopped, not restarted, so the base is read from its file once the program has
  // ended with code 0.
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  EXPECT_TRUE(fs::is_directory(LRacine));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t n = b->XiEtablissementBase()->GetNumeroParIdent(e);
  ASSERT_NE(n, 0u);
  const TypeEtablissementBase& r = b->XiEtablissementBase()->Article(n);
  // The client sent only "ENT", but the base holds the full path under the root:
  // Racine/Partage/Sorties/ENT in the declared case.
  EXPECT_EQ(VersUtf8(r.ExportationSocleENT.CheminExportationSocleEnt), (LRacine / "ENT").string());
  EXPECT_EQ(r.ExportationSocleENT.SocleEntDestination, TSED_Chemin);
  EXPECT_TRUE(r.ExportationSocleENT.UrlExportationSocleEnt.empty());
  EXPECT_EQ(VersUtf8(r.CheminExportationMalvero), (LRacine / "VieScolaire").string());
}

INSTANTIATE_TEST_SUITE_P(Racines, EtablissementsServisExport,
                         ::testing::Values(TCasRacine{"ParDefaut", ""},
                                           TCasRacine{"Declaree", "Partage/Sorties"}),
                         [](const ::testing::TestParamInfo<TCasRacine>& i) {
                           // Nom becomes the suffix of the test's name, so each case needs a
                           // distinct one made of characters GoogleTest accepts there, with no
                           // spaces or slashes.
                           return std::string(i.param.Nom);
                         });

}  // namespace
}  // namespace essai_etablissements_servis
}  // namespace tessaron
