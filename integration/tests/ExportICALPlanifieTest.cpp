// The scheduled calendar export of the built server program: a base whose
// teacher kind asks for a run at a fixed minute, the calendar settings document
// stored by an administrator over loopback; within the next runs one ".ics"
// per teacher appears in the folder the document names, python3-icalendar
// reads each, and the event journal holds "SUCCES". A rooms' document
// stored meanwhile changes nothing for the rooms (their export is off).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "foundation/systeme/XMLUtils.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/OptionsCibleICAL.h"
#include "school/interfaces/settings/ServiceSco_ParametresExportICAL.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"

namespace tessaron {
namespace export_ical_planifie {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

std::vector<std::string> Fichiers(const fs::path& ADossier) {
  std::vector<std::string> r;
  std::error_code e;
  for (const auto& f : fs::directory_iterator(ADossier, e))
    r.push_back(f.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

// The settings document: the folder of each kind given, the other options
// at their defaults.
std::string Document(const std::vector<std::pair<TypeExportAutoICal, fs::path>>& ADossiers) {
  TProprietes LDocument;
  for (const auto& [g, d] : ADossiers) {
    TOptionsCibleICALAutoSco o;
    o.FRepertoire = DepuisUtf8(d.string());
    auto LSousArbre = std::make_shared<TProprietes>();
    o.EcrireProps(*LSousArbre);
    LDocument.Affecter(NomSousArbreExportAutoIcal(g), LSousArbre);
  }
  TDocumentXML x;
  TSauvegardeurXML::EcrireXML(LDocument, x.Nouveau(u"EXPORTICAL_KIV"));
  return VersUtf8(x.Xml());
}

// The local minute of the day two minutes from now, counted from today's
// midnight (past 1439 on the last minutes of a day: tomorrow's).
uint32_t MinuteDansDeuxMinutes() {
  const std::time_t t = std::time(nullptr);
  std::tm l{};
  ::localtime_r(&t, &l);
  return static_cast<uint32_t>(l.tm_hour * 60 + l.tm_min + 2);
}

TEST(ExportICALPlanifie, LesCalendriersDesProfesseursApparaissentALHeureDite) {
  S LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LBase.parent_path());
  {
    // Two teachers; the teachers' export at a fixed minute one to two
    // minutes from now (a stored period reads at least two hours), the
    // rooms' off.
    TBaseScoEssai b;
    banc::TEcritureBaseEcole LEcriture;
    LEcriture.Lier(&*b);
    TReferencesRequisesEssai R;
    for (const char16_t* n : {u"DUPONT", u"MARTIN"}) {
      TypeProfesseur p;
      b->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = n;
      p.Prenom = u"Ana";
      R.Creer(b->XiProfesseur(), p);
    }
    b->ParametresTachesAuto()->SetParametresExportAutoICal(
        TypeExportAutoICal::teiCal_Prof,
        {true, false, true, MinuteDansDeuxMinutes(), TypeDuree(1.0)});
    const IPtr<IErreur> e = LEcriture.Creer(LBase.string());
    ASSERT_FALSE(e && e->EstErreur()) << banc::TexteErreur(e);
  }
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();

  const fs::path LProfesseurs = LServeur.Racine / "ics/professeurs",
                 LSalles = LServeur.Racine / "ics/salles";
  {
    essai::TClientConnecte c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    const std::string t = Document({{TypeExportAutoICal::teiCal_Prof, LProfesseurs},
                                    {TypeExportAutoICal::teiCal_Salle, LSalles}});
    TFluxSerialisable f;
    f.Write(t.data(), static_cast<int64_t>(t.size()));
    const TFluxSerialisable* p = &f;
    ASSERT_NO_THROW(c.Service<IServiceParametresExportICAL>(1)->EcrireParametres(p));
  }

  // The run comes one to two minutes after the start; three at most.
  const std::vector<std::string> LAttendus{"Emploi du Temps DUPONT Ana.ics",
                                           "Emploi du Temps MARTIN Ana.ics"};
  const auto LLimite = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (Fichiers(LProfesseurs) != LAttendus && std::chrono::steady_clock::now() < LLimite)
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The files are renamed into place whole; the run's journal entry follows.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_EQ(Fichiers(LProfesseurs), LAttendus)
      << LServeur.Sortie() << S::JournalEvenements(LServeur.Instance)
      << S::JournalAdmin(LServeur.Instance);
  EXPECT_FALSE(fs::exists(LSalles));

  const auto LLecture =
      essai::LancerOutil({"/usr/bin/python3", "-c",
                          "import sys, glob\nfrom icalendar import Calendar\n"
                          "for f in sorted(glob.glob(sys.argv[1] + '/*.ics')):\n"
                          "    c = Calendar.from_ical(open(f, 'rb').read())\n"
                          "    assert c.get('PRODID') and str(c.get('VERSION')) == '2.0'\n"
                          "    print(str(c.get('X-WR-CALNAME')).split(' - ')[1])\n",
                          LProfesseurs.string()},
                         LServeur.Racine.string());
  EXPECT_EQ(LLecture.Code, 0) << LLecture.Sortie;
  EXPECT_EQ(LLecture.Sortie, "DUPONT Ana\nMARTIN Ana\n");

  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  const std::string LJournal = S::JournalEvenements(LServeur.Instance);
  EXPECT_NE(LJournal.find("SUCCES"), std::string::npos) << LJournal;
  EXPECT_NE(LJournal.find("Export automatique au format ICAL"), std::string::npos) << LJournal;
}

}  // namespace
}  // namespace export_ical_planifie
}  // namespace tessaron
