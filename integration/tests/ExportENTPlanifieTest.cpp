// The scheduled workspace export of the built server program on the
// realistic school, set up over the administration channel as the console
// does: the first establishment sends its timetable to a partner's folder,
// the server's export runs every minute; the partners' keys are in the
// machine's key store. Within the next runs "Kiv_To_<partner>_<UAI>.xml"
// appears in the folder, whole, and reads as a container for the product's
// and the partner's keys.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/exchange/tests/EcoleENTEssai.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "server/IntfServicesAdministrationServeur.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ParametresServicesNT.h"

namespace tessaron {
namespace export_ent_planifie {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

constexpr const char16_t* KUAI = u"0750042K";

// The administration pipe of the instance the launcher starts.
UString TubeAdministration() {
  IPtr<IInformationApplication> LConsole =
      Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron());
  IPtr<IParametresServicesNT> LInstance = CreerParametresServiceNTKiV(
      Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur),
      DepuisUtf8(S::KInstance), u"");
  return NomTubeAdministration(LConsole.get(), LInstance.get());
}

TEST(ExportENTPlanifie, LeConteneurDuPartenaireApparaitALHeureDite) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  // A folder of the server's export root, named relative to it.
  const fs::path LDossier = LServeur.Instance / "Exports/ENT";
  fs::create_directories(LBase.parent_path());
  fs::create_directories(LDossier);
  const fs::path LSortie = LServeur.Racine / "ecriture.txt";
  ASSERT_EQ(essai::EcrireEcole({LBase.string(), "--taille", "realiste"}, LSortie), 0)
      << S::Lire(LSortie);
  // The launcher made the server's data root this process's: the partners'
  // keys go to the machine's key store the program reads.
  ecole_ent_essai::InstallerClesEssaiENT({TSEP_CORVA, TSEP_SOPRA});
  uint32_t LIdentEtablissement = 0;
  {
    // The reader lets go of the file before the server opens it.
    TBaseScoEssai b;
    banc::TEcritureBaseEcole LLecture;
    LLecture.Lier(&*b);
    ASSERT_FALSE(LLecture.Lire(LBase.string()));
    const std::vector<uint32_t> n = b->XiEtablissementBase()->GetNumerosArticles();
    ASSERT_FALSE(n.empty());
    LIdentEtablissement =
        b->XiEtablissement()
            ->Article(b->XiEtablissementBase()->Article(n.front()).NumeroEtablissement)
            .Ident;
  }
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  // The generated school's establishment has no UAI: a modifying user gives
  // it one.
  {
    essai::TClientBaseServie LLea(LServeur);
    ASSERT_NO_THROW(
        LLea.Service<IServiceEtablissement>()->ModifierNumeroRNE(LIdentEtablissement, KUAI));
  }

  // As the console does: the supervisor (no password yet) names the
  // partner and its folder for the first establishment, checks it, and
  // turns the server's export on every minute.
  {
    TConnexionConsoleAdministration c(TubeAdministration(), u"", std::chrono::seconds(10));
    TGUID LCle;
    ASSERT_TRUE(ObtenirCleSessionAS(c.Authentification().get(), u"SPR", u"", LCle));
    c.Interlocuteur()->SetCle(LCle);
    IPtr<IServiceASParametresTacheAuto> t =
        c.ProxiesServeur()->GetService<IServiceASParametresTacheAuto>();
    ASSERT_TRUE(t);
    const std::vector<uint32_t> LEtablissements = t->LireListeNumeroEtablissementsBase();
    ASSERT_FALSE(LEtablissements.empty());
    const std::vector<uint32_t> LPremier{LEtablissements.front()};
    EXPECT_EQ(t->VerifierExportationPourEtablissements(TSEP_SOPRA, LPremier), u"");
    // A partner of departments the establishment is not in.
    EXPECT_EQ(t->VerifierExportationPourEtablissements(TSEP_ENT02, LPremier),
              u"Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.");
    TypeInfoEtablissementPourExportAuto e = t->LireInfosEtablissementBaseNumero(LPremier[0]);
    e.SocleENT.SocleEntPartenaire = TSEP_SOPRA;
    e.SocleENT.SocleEntDestination = TSED_Chemin;
    e.SocleENT.CheminExportationSocleEnt = u"ENT";
    ASSERT_TRUE(t->ModifierEtablissementBaseNumero(LPremier[0], e));
    EXPECT_EQ(t->LireInfosEtablissementBaseNumero(LPremier[0]).SocleENT.CheminExportationSocleEnt,
              DepuisUtf8(LDossier.string()));
    TypeExportAutoSocleEnt p = t->LireExportationSocleEnt();
    p.Activer = true;
    p.HeureFixe = false;
    p.PeriodeExport = TypeDuree(1.0 / (24 * 60));
    t->ModifierExportationSocleEnt(p);
    EXPECT_TRUE(t->LireExportationSocleEnt().Activer);
  }

  // The first run comes a minute after the change (and its timer's margin);
  // three at most.
  auto Conteneurs = [&] {
    std::vector<fs::path> r;
    std::error_code e;
    for (const auto& f : fs::directory_iterator(LDossier, e)) r.push_back(f.path());
    return r;
  };
  // Written beside its place and renamed into it: waits for a file that is
  // not the temporary one (a loaded machine may take seconds to write it).
  auto EnPlace = [&] {
    for (const auto& f : Conteneurs())
      if (f.extension() != ".~tmp") return true;
    return false;
  };
  const auto LLimite = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (!EnPlace() && std::chrono::steady_clock::now() < LLimite)
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // Renamed into place whole: one file, nothing beside it.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::vector<fs::path> LFichiers = Conteneurs();
  ASSERT_EQ(LFichiers.size(), 1u) << LServeur.Sortie() << S::JournalEvenements(LServeur.Instance)
                                  << S::JournalAdmin(LServeur.Instance);
  EXPECT_EQ(LFichiers[0].filename(), "Kiv_To_Sopra_0750042K.xml");

  pugi::xml_document d;
  ASSERT_TRUE(d.load_file(LFichiers[0].c_str()));
  const pugi::xml_node r = d.document_element();
  EXPECT_STREQ(r.name(), "EXPORT_CORVALIS");
  std::vector<std::string> LNoms;
  for (pugi::xml_node p : r.child("CLES").children("PARTENAIRE"))
    LNoms.push_back(p.attribute("NOM").value());
  EXPECT_EQ(LNoms, (std::vector<std::string>{"CORVALIS", "Sopra"}));
  EXPECT_STREQ(r.child_value("UAI"), "0750042K");
  EXPECT_NE(std::string(r.child_value("CONTENU")), "");

  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace export_ent_planifie
}  // namespace tessaron
