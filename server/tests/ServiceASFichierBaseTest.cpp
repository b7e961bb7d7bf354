// The base-file administration services in this process, over school bases
// read and written by the server's displayed-base manager: the state of the
// base and the last bases, a read that asks for a new name, the journal of
// every change and of its failure, the copy, the new base from its grid
// record, the archives through the tests' builder and extractor (an entry
// that would leave its folder fails the decompression), the counts of the
// tables, about the base, and what each method declares to the channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "essais/ZipEssai.h"
#include "invocation/Interlocuteur.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "server/ArchivesServeur.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/IntfServiceASFichierBaseNebrix.h"
#include "server/tests/ServiceASFichierBaseEssai.h"

namespace tessaron {
namespace service_as_fichier_base_essai {
namespace {

// Runs the two services in this process against a server built afresh for each test. The tests
// call FService and FNebrix as the channel would obtain them, from the proxy list, then check
// three things: the answer, the state of base number 0 in FServeur.Liste, and the lines gathered
// in FJournal. Those lines read HIST/0/ for a change that succeeded and HIST/2/ for a failure. The
// base in service must be read with Charger or created before a test uses BaseEnService.
class ServiceASFichierBase : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // Installer declares the services on Proxies, so GetService can only follow it. The journal is
    // handed over here too, as the services receive it when they are declared.
    FServeur.Installer(IPtr<IAdminJournalEvenement>(FJournal));
    FService = FServeur.Proxies.GetService<IServiceASFichierBase>();
    FNebrix = FServeur.Proxies.GetService<IServiceASFichierBaseNebrix>();
    // A fatal failure in SetUp skips the test body, so no test dereferences a null service.
    ASSERT_TRUE(FService && FNebrix);
  }
  void TearDown() override {
    // The fixture's references to the services go first, before Desinstaller empties the proxies,
    // the service locator and the list of bases.
    FService = nullptr;
    FNebrix = nullptr;
    FServeur.Desinstaller();
    DossierEssai::TearDown();
  }
  // Reads AFichier as the base in service (saved under ANouveauNom when given).
  void Charger(const UString& AFichier, const UString& ANouveauNom = {}) {
    // The read requires somewhere to put its traces; no test looks at them, so they are dropped
    // here.
    UString LTraces;
    FService->ChargerBase(AFichier, ANouveauNom, false, LTraces);
  }
  // The cast gives null for a base that is not a school base. Callers dereference the result
  // unchecked, so they load a base first.
  TBaseXiSco* BaseEnService() { return dynamic_cast<TBaseXiSco*>(FServeur.Liste->GetBaseXi(0)); }
  // Returns the journal's own vector, not a copy: clear() on it really empties the journal between
  // two steps of a test.
  std::vector<UString>& Journal() { return FJournal->Evenements; }

  // Declared before FServeur, so it is destroyed after the server that writes into it.
  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  essai::TServeurFichierBaseEssai FServeur;
  IPtr<IServiceASFichierBase> FService;
  IPtr<IServiceASFichierBaseNebrix> FNebrix;
};

TEST_F(ServiceASFichierBase, EtatSansBaseEtDernieresBases) {
  // Added oldest first, so that the expected order, most recent first, cannot come from plain
  // insertion order.
  FServeur.Dernieres->AjouterOuSupprimerBase(u"/bases/ancienne.kiv", true);
  FServeur.Dernieres->AjouterOuSupprimerBase(u"/bases/recente.kiv", true);
  TypeInfosBaseChargee b;
  // A value left from before the call: GetInfos has to reset the record, not just leave alone the
  // fields it has nothing for.
  b.NomFichier = u"avant";
  TypeInfosDernieresBasesOuvertesAS d;
  FService->GetInfos(b, d);
  EXPECT_FALSE(b.BaseChargee);
  EXPECT_EQ(b.NomFichier, u"");
  // 20 is the limit given to Dernieres by the server's test structure; 10 is the visible count
  // before any setting.
  EXPECT_EQ(d.MaxBasesOuvertesMemorisees, 20);
  EXPECT_EQ(d.MaxBasesOuvertesVisibles, 10);
  EXPECT_EQ(d.DernieresBasesOuvertes,
            (std::vector<UString>{u"/bases/recente.kiv", u"/bases/ancienne.kiv"}));

  FService->SetMaxDernieresBasesOuvertesVisibles(3);
  FService->GetInfos(b, d);
  EXPECT_EQ(d.MaxBasesOuvertesVisibles, 3);
  // A negative count is brought up to 0 rather than refused.
  FService->SetMaxDernieresBasesOuvertesVisibles(-5);
  FService->GetInfos(b, d);
  EXPECT_EQ(d.MaxBasesOuvertesVisibles, 0);

  // Without a list of open bases, both records stay empty.
  FServeur.Retirer(IListeNetBases::IID);
  FService->GetInfos(b, d);
  // Equality with a fresh record means that even the two limits are no longer reported, not just
  // the file names.
  EXPECT_EQ(d, TypeInfosDernieresBasesOuvertesAS{});
}

TEST_F(ServiceASFichierBase, LectureQuiDemandeUnNouveauNomPuisLectureSousCeNom) {
  const UString LAncienne = CheminU("ecole.ancienne"), LNouvelle = CheminU("ecole.kiv");
  essai::TServeurFichierBaseEssai::EcrireBase(LAncienne, 77);
  // Without a name: the console is asked for one, nothing journalled, no base.
  EXPECT_THROW(Charger(LAncienne), EExceptionGFADDemandeEnregistrerSous);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(FServeur.Liste->BaseExiste(0));

  Charger(LAncienne, LNouvelle);
  // One call gives two entries, in this order: the file that was read, then the name it was saved
  // under.
  EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/0/Ouverture base " + LAncienne,
                                             u"HIST/0/Base enregistrée sous " + LNouvelle}));
  EXPECT_TRUE(Existe("ecole.kiv"));
  TypeInfosBaseChargee b;
  TypeInfosDernieresBasesOuvertesAS d;
  FService->GetInfos(b, d);
  EXPECT_TRUE(b.BaseChargee);
  EXPECT_EQ(b.NomFichier, LNouvelle);
  // The save under the new name is part of the read, so the session starts with nothing left to
  // save.
  EXPECT_FALSE(b.SessionModifiee);
}

TEST_F(ServiceASFichierBase, EchecsJournalisesPuisRelances) {
  const struct {
    const char* Cas;
    UString Fichier;
    // Only a fragment of the expected message, since the rest of the text may vary with the file.
    const char* Extrait;
  } LCas[] = {
      {"missing file", CheminU("absente.kiv"), "inexistant"},
      {"relative name", u"ecole.kiv", "chemin absolu"},
  };
  for (const auto& c : LCas) {
    // Each case starts from an empty journal, so the comparison below also proves that a failure
    // leaves one entry and no more.
    Journal().clear();
    try {
      Charger(c.Fichier);
      // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving the
      // block.
      ADD_FAILURE() << c.Cas;
    } catch (const Exception& e) {
      EXPECT_NE(VersUtf8(e.Message()).find(c.Extrait), std::string::npos)
          << c.Cas << ": " << VersUtf8(e.Message());
      // The entry is rebuilt from the caught message: the journal and the caller must be given the
      // same text.
      EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/2/Echec ouverture base " + c.Fichier +
                                                 u" (" + e.Message() + u")"}))
          << c.Cas;
    }
  }
  // A save under a name in a folder that does not exist.
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 1);
  Charger(CheminU("ecole.kiv"));
  // Drops the entries of the successful read, so that only the failed save remains to compare.
  Journal().clear();
  // Under a regular file: no folder there.
  const UString LAilleurs = CheminU("ecole.kiv/copie.kiv");
  try {
    FService->EnregistrerBaseSous(LAilleurs);
    ADD_FAILURE() << "save as";
  } catch (const Exception& e) {
    EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/2/Echec enregistrer base " + LAilleurs +
                                               u" (" + e.Message() + u")"}));
  }
}

TEST_F(ServiceASFichierBase, EnregistrementSansGestionnaireJournalise) {
  // FService was obtained before the removal, so the manager's absence is only seen if the service
  // looks it up when called.
  FServeur.Retirer(IInstanciateurGestionNetBaseAffichee::IID);
  try {
    FService->EnregistrerBase();
    ADD_FAILURE() << "save";
  } catch (const Exception& e) {
    EXPECT_EQ(Journal(),
              (std::vector<UString>{u"HIST/2/Echec enregistrer base (" + e.Message() + u")"}));
  }
  // A close without manager has nothing to close: nothing raised, nothing journalled.
  FService->FermerBase();
  // The single entry is the one from the failed save above.
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(ServiceASFichierBase, EnregistrerSousCopieEtFermeture) {
  EXPECT_THROW(
      {
        try {
          // The inner try checks the message, then rethrows so that EXPECT_THROW still sees the
          // exception. Without the rethrow the outer check would fail.
          FService->CreerCopieDeLaBase();
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), u"Base non chargée");
          throw;
        }
      },
      Exception);
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 1);
  Charger(CheminU("ecole.kiv"));
  Journal().clear();
  FService->EnregistrerBaseSous(CheminU("copie.kiv"));
  EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/0/Enregistrer-sous " + CheminU("copie.kiv")}));
  EXPECT_TRUE(Existe("copie.kiv"));
  // Saving under another name moves the base in service to that file; the later saves go to
  // copie.kiv, not ecole.kiv.
  EXPECT_EQ(FServeur.Liste->NomCompletFichierBase(0), CheminU("copie.kiv"));
  FService->EnregistrerBase();

  // The copy is a whole base: read back as a base of its own.
  const std::vector<uint8_t> LCopie = FService->CreerCopieDeLaBase();
  // Stops here on an empty copy, which would otherwise be written and read back as an empty file.
  ASSERT_FALSE(LCopie.empty());
  Ecrire("relue.kiv", std::string(LCopie.begin(), LCopie.end()));
  // The copy is read through an instantiator of its own, outside FServeur.Liste, so the base in
  // service is left as it was.
  auto LInstanciateur = Nouveau<essai::TInstanciateurScoServeurEssai>();
  TBaseXi* x = nullptr;
  IPtr<TNetBase> n;
  LInstanciateur->Instancier(5, x, n);
  IPtr<IErreur> e;
  EXPECT_NO_THROW(n->LireBaseDepuisFichiers(CheminU("relue.kiv"), {GOF_LectureSeule}, e, nullptr,
                                            nullptr, {}, nullptr));
  // Same order as in EcrireBase: close the file, release the reference to the net base, then
  // destroy the base itself, which is held by a plain pointer and has no other owner here.
  n->FermerBase();
  n = nullptr;
  x->Detruire();

  FService->FermerBase();
  EXPECT_FALSE(FServeur.Liste->BaseExiste(0));
  // Still only the save-as entry: a successful save, a copy and a close add nothing to the
  // journal.
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(ServiceASFichierBase, BaseVideSelonLaGrilleRecue) {
  // A valid grid. Durations are fractions of a day, so 1.0 / 24 is one hour: 9 sequences fill 9
  // hours of the day, and 2 places in a sequence last 30 minutes each.
  TypeParametresGrilleNouvelleBase g;
  g.JoursOuvres = {true, true, true, false, true, true, false};
  g.PremierJourSemaine = 2;
  g.PlacesParSequence = 2;
  g.SequencesParJour = 9;
  g.DureeSequence = TypeDuree(1.0 / 24);
  const TypeOctetsGrilleNouvelleBase LOctets = OctetsGrilleNouvelleBase(g);
  const UString LFichier = CheminU("nouvelle.kiv");
  std::vector<TypeOctetsGrilleNouvelleBase> LGrilles;
  // InstallerAuxiliaires passes this hook to the creation helper when the manager's helpers are
  // installed, so it is set before CreerBaseVide is called.
  FServeur.Gestion->SurGrille = [&](const TypeOctetsGrilleNouvelleBase& o) {
    LGrilles.push_back(o);
  };
  FNebrix->CreerBaseVide(LOctets, LFichier);
  EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/0/Création base vide " + LFichier}));
  ASSERT_TRUE(FServeur.Liste->BaseChargee(0));
  EXPECT_EQ(FServeur.Liste->NomCompletFichierBase(0), LFichier);
  EXPECT_TRUE(Existe("nouvelle.kiv"));
  // The creation was given the very record sent.
  EXPECT_EQ(LGrilles, (std::vector<TypeOctetsGrilleNouvelleBase>{LOctets}));

  // Grids no base can hold are refused before anything is made.
  const auto Modifiee = [&](auto AChangement) {
    TypeParametresGrilleNouvelleBase m = g;
    AChangement(m);
    return OctetsGrilleNouvelleBase(m);
  };
  // Each case breaks one limit. With one-hour sequences, 25 of them make 25 hours, more than a
  // day; 4000000000 places in one hour leave each far below a minute. NaN needs its own case
  // because every ordered comparison with it is false, so a plain range test can let it through.
  const std::pair<const char*, TypeOctetsGrilleNouvelleBase> LInvalides[] = {
      {"no sequence", Modifiee([](auto& m) { m.SequencesParJour = 0; })},
      {"no place", Modifiee([](auto& m) { m.PlacesParSequence = 0; })},
      {"no working day", Modifiee([](auto& m) { m.JoursOuvres = {}; })},
      {"first day 8", Modifiee([](auto& m) { m.PremierJourSemaine = 8; })},
      {"a day of sequences exceeded", Modifiee([](auto& m) { m.SequencesParJour = 25; })},
      {"places of less than a minute",
       Modifiee([](auto& m) { m.PlacesParSequence = 4000000000u; })},
      {"duration not a number",
       Modifiee([](auto& m) { m.DureeSequence = TypeDuree(std::nan("")); })},
  };
  for (const auto& [LCas, LGrille] : LInvalides) {
    Journal().clear();
    EXPECT_THROW(FNebrix->CreerBaseVide(LGrille, CheminU("refusee.kiv")), Exception) << LCas;
    ASSERT_EQ(Journal().size(), 1u) << LCas;
    // rfind with position 0 tests for a prefix: it gives 0 only when the text starts so. The
    // reason in brackets differs from case to case and is left out.
    EXPECT_EQ(
        Journal()[0].rfind(u"HIST/2/Echec création base " + CheminU("refusee.kiv") + u" (", 0), 0u)
        << LCas;
    EXPECT_FALSE(Existe("refusee.kiv")) << LCas;
  }
  // Still the one grid of the valid creation: the refused ones never reached the creation helper.
  EXPECT_EQ(LGrilles.size(), 1u);
  // A refused creation leaves the previous base in service.
  EXPECT_EQ(FServeur.Liste->NomCompletFichierBase(0), LFichier);
  // The hook holds a reference to LGrilles, a local of this test, so it is removed before that
  // vector goes away.
  FServeur.Gestion->SurGrille = nullptr;
}

TEST_F(ServiceASFichierBase, ArchiveDeLaBaseEnMemoireOuDUnAutreFichier) {
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 11);
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("autre.kiv"), 4242);
  Charger(CheminU("ecole.kiv"));
  // A change not yet saved is in the archive of the loaded base.
  TypeInformationBase i;
  i.Operation = IBO_Fusion;
  // Created in memory only. The builder counts the records of the loaded base, hence "historique
  // 1" below, which the file on disk could not give.
  BaseEnService()->XiInformationBase()->CreerArticle(i);
  const auto Texte = [](const std::vector<uint8_t>& o) { return std::string(o.begin(), o.end()); };
  // The loaded base's file is recognised whatever the case of its name.
  const UString LAutreCasse = CheminU("ECOLE.KIV");
  // Where file names are case-sensitive, the upper-case name needs a file of its own to exist. The
  // CHARGEE line then shows that the base in memory was archived, not this file.
  std::filesystem::copy_file(Chemin("ecole.kiv"), Chemin("ECOLE.KIV"));
  // The tests' builder prints the first byte of the set of annexes: 129 is 128 + 1, one bit for
  // each of the two kinds asked for.
  EXPECT_EQ(Texte(FNebrix->FabriquerArchiveBase(LAutreCasse, {FAA_Photos, FAA_QCM})),
            "CHARGEE\t" + VersUtf8(LAutreCasse) + "\nANNEXES\t129\nBASE\thistorique 1\n");
  // Not the loaded base, so the other builder method is used: an empty set prints 0, and 4242 is
  // the identifier EcrireBase wrote into that file.
  EXPECT_EQ(Texte(FNebrix->FabriquerArchiveBase(CheminU("autre.kiv"), {})),
            "FICHIER\t" + Chemin("autre.kiv") + "\nANNEXES\t0\nIDENTIFIANT\t4242\n");
  EXPECT_THROW(FNebrix->FabriquerArchiveBase(CheminU("absente.kiv"), {}), Exception);
  // Without a builder: a clear refusal.
  FServeur.Retirer(IConstructeurArchiveBaseFlux::IID);
  try {
    // autre.kiv was archived without trouble just above, so the absent builder is the only
    // possible cause of the failure.
    FNebrix->FabriquerArchiveBase(CheminU("autre.kiv"), {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"La construction d'archives de base n'est pas disponible dans cette version");
  }
}

// The real builder and extractor: the archive of a base file holds it under
// its name with the descriptor, and restores it under a new name.
TEST_F(ServiceASFichierBase, ArchiveEtDecompactageReels) {
  // The tests' builder and extractor are withdrawn first, so that the real ones registered next
  // are those the service finds.
  FServeur.Retirer(IConstructeurArchiveBaseFlux::IID);
  FServeur.Retirer(IDecompacteurArchiveBase::IID);
  EnregistrerArchivesServeur();
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("autre.kiv"), 4242);
  const std::vector<uint8_t> LArchive = FNebrix->FabriquerArchiveBase(CheminU("autre.kiv"), {});
  Ecrire("autre.zip", std::string(LArchive.begin(), LArchive.end()));
  const auto LEntrees = essai::EntreesZip(Chemin("autre.zip"));
  ASSERT_EQ(LEntrees.count("autre.kiv"), 1u);
  // Byte for byte: the base is stored in the archive unchanged.
  EXPECT_EQ(LEntrees.at("autre.kiv"), Lire("autre.kiv"));
  EXPECT_NE(LEntrees.at("ContenuArchive.xml").find("Identificateur=\"4242\""), std::string::npos);
  std::filesystem::create_directory(Chemin("extraite"));
  // The target's own extension is replaced by the one given: lycee.ancien with .kiv becomes
  // lycee.kiv.
  EXPECT_TRUE(FNebrix->DecompacterArchiveBase(CheminU("autre.zip"),
                                              CheminU("extraite/lycee.ancien"), u".kiv"));
  EXPECT_EQ(Lire("extraite/lycee.kiv"), Lire("autre.kiv"));
  // These two were not registered through FServeur, so its Desinstaller would not remove them.
  SupprimerArchivesServeur();
}

TEST_F(ServiceASFichierBase, DecompactageEtEntreesQuiSortentDuDossier) {
  std::filesystem::create_directory(Chemin("extraite"));
  // The extractor renames the BASE entry to the target name plus the extension, here lycee.kiv;
  // photos.txt keeps its name and lands in the same folder.
  Ecrire("bonne.zip", "BASE\tdonnees\nphotos.txt\tphotos\n");
  EXPECT_TRUE(FNebrix->DecompacterArchiveBase(CheminU("bonne.zip"),
                                              CheminU("extraite/lycee.ancien"), u".kiv"));
  EXPECT_EQ(Lire("extraite/lycee.kiv"), "donnees");
  EXPECT_EQ(Lire("extraite/photos.txt"), "photos");
  EXPECT_TRUE(Journal().empty());

  // The good entry comes first on purpose: an extractor that wrote as it read would already have
  // created autre.kiv when it met the bad one.
  Ecrire("piegee.zip", "BASE\tdonnees\n../hors.txt\tpiege\n");
  Ecrire("absolue.zip", "BASE\tdonnees\n/tmp/hors.txt\tpiege\n");
  // The third case uses the good archive: the extension alone makes the path
  // extraite/autre/../../hors, which ends outside extraite.
  const struct {
    const char* Cas;
    UString Archive, Extension;
  } LCas[] = {
      {"entry leaving the folder", CheminU("piegee.zip"), u".kiv"},
      {"absolute entry", CheminU("absolue.zip"), u".kiv"},
      {"extension naming a folder", CheminU("bonne.zip"), u"/../../hors"},
      {"missing archive", CheminU("absente.zip"), u".kiv"},
  };
  for (const auto& c : LCas) {
    Journal().clear();
    try {
      FNebrix->DecompacterArchiveBase(c.Archive, CheminU("extraite/autre.kiv"), c.Extension);
      ADD_FAILURE() << c.Cas;
    } catch (const EExceptionGestionFichierADistance& e) {
      const UString LMessage = u"Echec du décompactage de l'archive " + c.Archive;
      EXPECT_EQ(e.Message(), LMessage) << c.Cas;
      EXPECT_EQ(e.Titre(), u"Ouvrir une archive compactée") << c.Cas;
      EXPECT_EQ(Journal(), (std::vector<UString>{u"HIST/2/" + LMessage})) << c.Cas;
    }
    // Nothing is left behind by a failed extraction, not even the valid BASE entry.
    EXPECT_FALSE(Existe("extraite/autre.kiv")) << c.Cas;
  }
  EXPECT_FALSE(Existe("hors.txt"));
  // Four failures but two refusals by the extractor, for the two archives with a bad entry. The
  // bad extension is stopped before the extractor, and the missing archive fails on opening,
  // before any path is checked.
  EXPECT_EQ(FServeur.Archives->Refus, 2);
}

TEST_F(ServiceASFichierBase, ComptesDesTables) {
  // With no base in service the answer is zeros throughout, groups included, unlike the -1 of an
  // empty base below.
  const TypeTableauDonneesQuantitativesBaseSco LZeros = FNebrix->GetDonneesQuantitativesBaseSco();
  for (size_t k = 0; k < LZeros.size(); ++k) EXPECT_EQ(LZeros.Elements[k], 0) << k;
  {
    // An empty group table counts -1 groups: the reserved group is always taken off.
    TBaseScoEssai b;
    const TypeTableauDonneesQuantitativesBaseSco d = DonneesQuantitativesBaseSco(&*b);
    for (size_t k = 0; k < d.size(); ++k) EXPECT_EQ(d.Elements[k], k == DQ_Groupes ? -1 : 0) << k;
  }
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 1);
  Charger(CheminU("ecole.kiv"));
  // The service must give the same counts as the function applied directly to the base in service.
  EXPECT_EQ(FNebrix->GetDonneesQuantitativesBaseSco(),
            DonneesQuantitativesBaseSco(BaseEnService()));
}

TEST_F(ServiceASFichierBase, NomDeLEtablissementPrincipal) {
  EXPECT_EQ(FNebrix->GetNomEtablissement(), u"");
  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 1);
  Charger(CheminU("ecole.kiv"));
  // The base's services gave it its principal establishment: the name read
  // follows that establishment's.
  TBaseXiSco* b = BaseEnService();
  const uint32_t LPrincipal = b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  // The number is used as a key just below, so the test stops if no principal establishment was
  // set.
  ASSERT_NE(LPrincipal, 0u);
  // Two steps: the principal number finds a record of the base's own establishments, and that
  // record holds the key into the general table where the name is.
  const uint32_t LEtablissement = b->XiEtablissementBase()->Article(LPrincipal).NumeroEtablissement;
  // A copy: changing e.Nom alters nothing in the base until Modifier writes it back.
  TypeEtablissement e = b->XiEtablissement()->Article(LEtablissement);
  EXPECT_EQ(FNebrix->GetNomEtablissement(), e.Nom);
  e.Nom = u"Lycée Victor Hugo";
  b->XiEtablissement()->Modifier(LEtablissement, e);
  // No reload in between: the service reads the name at each call rather than keeping it.
  EXPECT_EQ(FNebrix->GetNomEtablissement(), u"Lycée Victor Hugo");
}

TEST_F(ServiceASFichierBase, AProposDeLaBase) {
  // Every output starts with a value that is not empty, so that the checks prove the call clears
  // them when no base is loaded.
  UString c = u"x", t = u"x", d = u"x";
  TypeVersion v{1};
  TDateTime LDate(7);
  TEventsBase LEvents{TEventBase{}};
  FNebrix->GetInfosAProposBase(c, v, t, d, LDate, LEvents);
  // The joined text is empty only if all three are.
  EXPECT_EQ(c + t + d, u"");
  EXPECT_TRUE(v.EstVide());
  EXPECT_EQ(LDate.Valeur, 0);
  EXPECT_TRUE(LEvents.empty());

  essai::TServeurFichierBaseEssai::EcrireBase(CheminU("ecole.kiv"), 1);
  Charger(CheminU("ecole.kiv"));
  // Created oldest first, so the most-recent-first order checked below cannot be the order of
  // creation.
  for (double LJour : {45000.0, 45001.0}) {
    TypeInformationBase i;
    i.Operation = IBO_CalculCours;
    i.Date = LJour;
    BaseEnService()->XiInformationBase()->CreerArticle(i);
  }
  FNebrix->GetInfosAProposBase(c, v, t, d, LDate, LEvents);
  EXPECT_EQ(v, FServeur.Liste->GetNetBase(0)->GetVersionEcrite());
  // The size is that of the file on disk; the two history records exist only in memory at this
  // point.
  EXPECT_EQ(
      t, TexteTailleFichier(static_cast<int64_t>(std::filesystem::file_size(Chemin("ecole.kiv")))));
  EXPECT_FALSE(d.empty());
  EXPECT_GT(LDate.Valeur, 0);
  ASSERT_EQ(LEvents.size(), 2u);
  // Most recent first.
  EXPECT_EQ(LEvents[0].StrDate, TexteDateInformationBase(45001));
  EXPECT_EQ(LEvents[1].StrDate, TexteDateInformationBase(45000));
  EXPECT_EQ(LEvents[0].StrLibelle, u"Placement automatique des cours");
  EXPECT_FALSE(LEvents[0].OperationAutomatique);

  // No comment service on the base: the answer stays, the failure is journalled.
  Journal().clear();
  EXPECT_NO_THROW(FNebrix->ModifierCommentaireBase(u"nouveau"));
  ASSERT_EQ(Journal().size(), 1u);
  // Only the failure prefix is checked, not the wording that follows.
  EXPECT_EQ(Journal()[0].rfind(u"HIST/2/", 0), 0u);
}

TEST_F(ServiceASFichierBase, DeclarationAuCanal) {
  // The methods served before the login, and the right each method needs.
  const std::map<UString, std::pair<bool, UString>> LAttendus = {
      {u"GetInfos", {true, u"Connexion"}},
      {u"ChargerBase", {false, u"SuperUtilisateur"}},
      {u"FermerBase", {false, u"SuperUtilisateur"}},
      {u"EnregistrerBase", {false, u"SuperUtilisateur"}},
      {u"EnregistrerBaseSous", {false, u"SuperUtilisateur"}},
      {u"CreerCopieDeLaBase", {false, u"SuperUtilisateur"}},
      {u"SetMaxDernieresBasesOuvertesVisibles", {false, u"SuperUtilisateur"}},
      {u"CreerBaseVide", {false, u"SuperUtilisateur"}},
      {u"FabriquerArchiveBase", {false, u"SuperUtilisateur"}},
      {u"DecompacterArchiveBase", {false, u"SuperUtilisateur"}},
      {u"GetNomEtablissement", {false, u"SuperUtilisateur"}},
      {u"GetInfosAProposBase", {true, u"Connexion"}},
      {u"ModifierCommentaireBase", {false, u"SuperUtilisateur"}},
      {u"GetDonneesQuantitativesBaseSco", {true, u"Connexion"}},
  };
  // Counts the expected methods really met, so that a name in the table matching no method does
  // not pass unnoticed.
  size_t LVues = 0;
  for (const TGUID& g : {IServiceASFichierBase::IID, IServiceASFichierBaseNebrix::IID}) {
    IPtr<IProxyServiceInvocable> p = FServeur.Proxies.GetProxy(g);
    EXPECT_EQ(p->GetTypesDeClient(), 128u);
    EXPECT_FALSE(p->GetAsynchronePossible());
    IPtr<IInfoServiceInvocable> LInfo = As<IAvecInfoServiceInvocable>(p)->GetInfoServiceInvocable();
    for (int32_t k = 0; k < LInfo->GetNombreMethodes(); ++k) {
      TInfoMethodeServiceInvocable* m = LInfo->GetInfoMethodeDIndice(k);
      auto it = LAttendus.find(m->FNom);
      // A method outside the table is skipped, so a new one is checked only once it has its line
      // there.
      if (it == LAttendus.end()) continue;
      ++LVues;
      // The fixed-key flag is what marks a method as served before the login; it must be set for
      // the first group and clear for the rest.
      EXPECT_EQ((m->FAutorisationsSpeciales & KAutorisationCleFixe) != 0, it->second.first)
          << VersUtf8(m->FNom);
      EXPECT_EQ(DroitDeclare(g, k), it->second.second) << VersUtf8(m->FNom);
    }
  }
  // All 14 names must have been met across the two interfaces: renaming one method would leave 13.
  EXPECT_EQ(LVues, LAttendus.size());
}

}  // namespace
}  // namespace service_as_fichier_base_essai
}  // namespace tessaron
