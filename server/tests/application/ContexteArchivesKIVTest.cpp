// What the server gives the archives: its event journal's file, which a
// base archive with the journal then holds; nothing without a users base.
#include <gtest/gtest.h>

#include <filesystem>

#include "essais/DossierEssai.h"
#include "essais/ZipEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/ConstructeurArchive.h"
#include "server/ContexteArchivesKIV.h"
#include "server/JournauxServeur.h"

namespace tessaron {
namespace {

// Puts a real event journal under the test's folder, then builds an archive from a small base file
// and reads the zip back. Neither the context object nor the archive builder is handed the
// journal: they reach it through the registrations that LInscriptions holds until the test ends,
// so these come before the calls that expect a file name.
class ContexteArchivesKIV : public essai::DossierEssai {};

// The same context object is asked twice, before and after the journal is registered, so an empty
// answer kept from the first call would show. In the zip the journal stands under its bare file
// name, without the folder.
TEST_F(ContexteArchivesKIV, JournalDuServeurDansLArchive) {
  IPtr<IContexteArchivesServeur> c = CreerContexteArchivesKIV();
  EXPECT_EQ(c->FichierJournalEvenements(), u"");
  std::filesystem::create_directories(Chemin("donnees"));
  auto j = Nouveau<TJournaux>(CheminU("donnees/"));
  j->Initialiser();
  j->DeclarerCategorie(u"Base", u"Base", u"", 1, true, 1, 1);
  TInscriptionExtensions LInscriptions(IJournauxEvenements::IID, j);
  LInscriptions.Ajouter(IContexteArchivesServeur::IID, c);
  j->AjouterEvenement(u"Base", u"Informations", 1, u"texte", u"titre");
  EXPECT_EQ(c->FichierJournalEvenements(), j->GetNomFichier(0));
  TMemoryStream m;
  EXPECT_FALSE(c->CopierBaseUtilisateurs(m));
  EXPECT_EQ(c->NomFichierBaseUtilisateurs(), u"");

  Ecrire("bases/Lycee.kiv", "base");
  std::filesystem::create_directories(Chemin("out"));
  TConstructeurArchiveBaseComplete b(CheminU("bases/Lycee.kiv"), {FAA_JournalEvt}, 1);
  b.LancerConstruction(CheminU("out/a.zip"));
  const auto e = essai::EntreesZip(Chemin("out/a.zip"));
  const std::string LJournal = VersUtf8(TPath::ExtractFileName(j->GetNomFichier(0)));
  ASSERT_EQ(e.count(LJournal), 1u);
  EXPECT_NE(e.at(LJournal).find("texte"), std::string::npos);
}

}  // namespace
}  // namespace tessaron
