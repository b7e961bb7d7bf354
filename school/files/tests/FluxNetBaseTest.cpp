// The handlers of the base streams: the three descriptions and their
// refusals, the texts of durations and rates, the production (minimal,
// complete, filtered, each fallback) with its statistics and traces, and the
// exploitation of an upload: the right asked first, the round trip that puts
// the sent base in service, and the uploads that leave the base and its file
// as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/files/FluxNetBase.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/ListeNetBases.h"
#include "school/files/tests/BaseAfficheeEssai.h"
#include "school/model/settings/ParametresSauvegarde.h"

namespace tessaron {
namespace flux_net_base_essai {

using essai::ClassesNB;
using essai::EcrireFichierNB;

// A skeleton manager that answers what the test sets, or raises.
class TSqueletteEssai : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
 public:
  TS_CLASSE(TSqueletteEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionSqueletteNetBase)
  TSqueletteEssai() : TObjetInterfacable(true) {}
  // Counted rather than done: an accepted upload must bring the count to 1, a refused or damaged
  // one must leave it at 0.
  void ReconstruireSquelette() override { ++Reconstructions; }
  void FabriquerFlux(const std::vector<uint8_t>& AEmpreintes, const std::vector<UString>& ANoms,
                     std::vector<uint8_t>& AReponse, TTraceFluxMinimal* ATrace,
                     bool& AFluxComplet) override {
    // The request is noted before anything can raise, so a test can see what was asked even when
    // Lever is set.
    Empreintes = AEmpreintes;
    Noms = ANoms;
    // ATrace may be null, when no trace is wanted. The line pushed here is the one
    // TraceDeLaFabrication looks for in the trace file.
    if (ATrace) ATrace->push_back(u"trace du squelette");
    // Raising here leaves AReponse and AFluxComplet as the caller passed them, so the bytes set in
    // Reponse can't reach the stream.
    if (Lever) throw Exception(u"squelette indisponible");
    AReponse = Reponse;
    AFluxComplet = Complet;
  }
  int32_t Reconstructions = 0;
  std::vector<uint8_t> Reponse;
  // When true, Reponse is announced as being already the complete stream (path, then file) and not
  // a minimal one.
  bool Complet = false;
  bool Lever = false;
  std::vector<uint8_t> Empreintes;
  std::vector<UString> Noms;
};

// Each right belongs to one connection at most. With the default of -1, none of the connections
// used here (5, 6, 8, 9) holds it.
class TDroitsEssai : public TObjetInterfacable, public virtual IDroitsConnexion {
 public:
  TS_CLASSE(TDroitsEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsConnexion)
  TDroitsEssai() : TObjetInterfacable(true) {}
  bool DetientModeExclusif(int32_t AIdent) override { return AIdent == Exclusif; }
  bool EstAdministrateur(int32_t AIdent) override { return AIdent == Administrateur; }
  int32_t Exclusif = -1;
  int32_t Administrateur = -1;
};

// The data server's side: base asked by a connection, disconnections.
class TServeurEssai : public TObjetInterfacable,
                      public virtual IGestionBaseDemandeeConnexion,
                      public virtual IDeconnexionClientServeur {
 public:
  // One object answers for both interfaces; the fixture registers it twice, once under each
  // identifier.
  TS_CLASSE(TServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemandeeConnexion, IDeconnexionClientServeur)
  TServeurEssai() : TObjetInterfacable(true) {}
  void GestionGenreBaseDemandee(int32_t AIdent, TypeGenreBaseDemandeePourConnexion AGenre,
                                const UString& ANom) override {
    // Kept as "connection kind name": connection 9 working on ecole.kiv with kind 1 gives "9 1
    // ecole.kiv".
    Demandes.push_back(std::to_string(AIdent) + " " + std::to_string(AGenre) + " " +
                       VersUtf8(ANom));
  }
  void DeconnecterClient(int32_t AIdent, int32_t ASignal) override {
    // Pairs of connection and signal, in call order, so that a test can check both the signal and
    // that there was a single disconnection.
    Deconnexions.push_back({AIdent, ASignal});
  }
  std::vector<std::string> Demandes;
  std::vector<std::pair<int32_t, int32_t>> Deconnexions;
};

// Of the whole interface, the validation of modifications is the one thing kept; the other methods
// do nothing or answer false.
class TModeExclusifEssai : public TObjetInterfacable, public virtual IManipulationEtatModeExclusif {
 public:
  TS_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  TS_INTERFACES(IManipulationEtatModeExclusif)
  TModeExclusifEssai() : TObjetInterfacable(true) {}
  void SetModificationsValidees(bool AValeur) override { ModificationsValidees = AValeur; }
  bool ChangerModeExclusif(bool, int32_t, int32_t) override { return false; }
  bool ChangerVerrouModeExclusif(bool, int32_t, int32_t) override { return false; }
  void SetAction(TypeActionExclusive) override {}
  void SetIdentClientDemandeur(int32_t) override {}
  void SetIdentUtilisateurDemandeur(uint32_t) override {}
  void AjouterVerrouilleur(const void*) override {}
  void RetirerVerrouilleur(const void*) override {}
  bool ModificationsValidees = false;
};

// The archiving and backup services: they give the values received back
// to the base's sets.
class TServicesParametresEssai : public TObjetInterfacable,
                                 public TNonApplicable_IServiceArchivage,
                                 public TNonApplicable_IServiceSauvegarde {
 public:
  TS_CLASSE(TServicesParametresEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceArchivage, IServiceSauvegarde)
  TServicesParametresEssai(TParametresArchivage* AArchivage, TParametresSauvegarde* ASauvegarde)
      : TObjetInterfacable(true), FArchivage(AArchivage), FSauvegarde(ASauvegarde) {}
  // The two ModifierParametres overloads are told apart by their parameter lists: this one comes
  // from the archiving interface, the next from the backup one.
  void ModifierParametres(bool AMonoposte, bool, const TypeOptionsArchivage&, TDateTime,
                          int32_t ANombre, const UString& ARepertoire, TDateTime, bool, bool,
                          bool) override {
    // A call with 7 archives outside "mono" mode gives "archivage 7 " followed by the folder.
    Appels.push_back("archivage " + std::string(AMonoposte ? "mono " : "") +
                     std::to_string(ANombre) + " " + VersUtf8(ARepertoire));
    // Writing the value into the base's set is what makes it visible again after Reinitialiser has
    // put the defaults back.
    FArchivage->SetNombreArchivesMax(ANombre);
  }
  void ModifierParametres(bool AMonoposte, bool, int32_t AFrequence, const UString&, int32_t,
                          TDateTime) override {
    Appels.push_back("sauvegarde " + std::string(AMonoposte ? "mono " : "") +
                     std::to_string(AFrequence));
    FSauvegarde->SetFrequenceSauvegarde(AFrequence);
  }
  // Both services log here, so the order of the two calls can be checked as well as their values.
  std::vector<std::string> Appels;

 private:
  // Plain pointers into the base's own sets: they hold as long as that base does, and a base
  // created later needs a new service object.
  TParametresArchivage* FArchivage;
  TParametresSauvegarde* FSauvegarde;
};

template <class I>
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  TProxyEssai() : TProxyServiceInvocable(I::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The tests' small base with the server's archiving and backup sets, which
// an emptying gives back their defaults (as a read base brings its own).
class TBaseNBParametree : public essai::TBaseNBXi {
 public:
  TS_CLASSE(TBaseNBParametree, essai::TBaseNBXi)
  void CreerParametres() override {
    // The pointer is kept beside the registration so that tests can reach the set without
    // searching for it.
    Archivage = CreerNonCompte<TParametresArchivage>();
    AjouterParametres(Archivage);
    Sauvegarde = CreerNonCompte<TParametresSauvegarde>();
    AjouterParametres(Sauvegarde);
  }
  // Wipes the values set by a test. Without it, finding 7 and 12 after an upload would prove
  // nothing, since they would simply never have been lost.
  void Reinitialiser() override {
    Archivage->AppliquerParametresParDefaut(false);
    Sauvegarde->InitialiserValeursParDefaut();
  }
  TParametresArchivage* Archivage = nullptr;
  TParametresSauvegarde* Sauvegarde = nullptr;
};

class TInstanciateurParametre : public essai::TInstanciateurNB {
 public:
  TS_CLASSE(TInstanciateurParametre, essai::TInstanciateurNB)
  void Instancier(uint32_t ANumeroBase, TBaseXi*& ABaseXi, IPtr<TNetBase>& ANetBase) override {
    // Every base made here is a TBaseNBParametree, which is what allows the static_cast on
    // GetBaseXi() in the exploitation tests.
    auto* x = CreerNonCompte<TBaseNBParametree>();
    ABaseXi = x;
    // The instantiator passes itself as the customisation of the base, so what a test sets on it
    // later, such as Patcheurs, can still serve a base already created.
    ANetBase = Nouveau<essai::TNetBaseNB>(ANumeroBase, x, 0u, IPtr<IPersonnalisationNetBase>(this),
                                          nullptr);
    // This override replaces the inherited Instancier, so it has to keep the counter up itself.
    ++Instanciations;
  }
};

// Refuses, after a read, a base holding the class "pirate".
class TControleurEssai : public TObjetInterfacable, public virtual IControleurPostLecture {
 public:
  TS_CLASSE(TControleurEssai, TObjetInterfacable)
  TS_INTERFACES(IControleurPostLecture)
  TControleurEssai() : TObjetInterfacable(true) {}
  // The refusal is reported through AErreur and not raised: this gives the case of a read that
  // runs to its end but collects an error. Without the class, AErreur is left alone.
  void ControlerApresLecture(TNetBase* ABase, IPtr<IErreur>& AErreur) override {
    for (const UString& c : ClassesNB(ABase->GetBaseXi()))
      if (c == u"pirate") AErreur = Nouveau<TErreur>(u"classe pirate");
  }
};

// With both arguments left out, this is the plain request for the complete stream. It asks for no
// compression; the test through the transfer manager changes that by hand.
IPtr<TInfosProductionFluxNetBase> Demande(std::vector<uint8_t> AEmpreintes = {},
                                          std::vector<UString> AFiltre = {}) {
  auto d = Nouveau<TInfosProductionFluxNetBase>(true, true);
  d->Empreintes = std::move(AEmpreintes);
  d->NetDonneesAFiltrer = std::move(AFiltre);
  return d;
}

// The name list holds one fixed entry, "base". AAvecFichiersExternes tells whether external files
// are announced after the base.
IPtr<TInfosExploitationFluxNetBase> Envoi(bool AAvecFichiersExternes = false) {
  auto d = Nouveau<TInfosExploitationFluxNetBase>(true, true);
  d->ListeNoms = {u"base"};
  d->AvecFichiersExternes = AAvecFichiersExternes;
  return d;
}

// Copies the bytes as they are, zeros included, so it also suits the content of a binary file held
// in a string.
std::vector<uint8_t> Octets(const std::string& s) {
  return {s.begin(), s.end()};
}

// --- Descriptions

template <class T>
std::vector<uint8_t> Ecrire(T& AInfos) {
  // Only the fields are written, without the class name; the writing as an object, class name
  // included, has its own test below.
  TMemoryStream f;
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  AInfos.Serialiser(LFormateur.get(), nullptr);
  return f.Octets();
}

template <class T>
IPtr<T> Relire(const std::vector<uint8_t>& AOctets) {
  TMemoryStream f(AOctets);
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  auto r = Nouveau<T>(true);
  r->Deserialiser(LFormateur.get(), nullptr);
  // Nothing may remain: a field written by Serialiser but forgotten by Deserialiser would show up
  // here as leftover bytes.
  EXPECT_EQ(f.Restant(), 0);
  return r;
}

TEST(DescriptionsFluxNetBase, FormesEcritesEtRelues) {
  auto p = Demande({1, 2, 3}, {u"ELEVES"});
  // In order: 1 for SansCompression, the count 3 on four bytes with the lowest first, the bytes 1
  // 2 3, the count of names 1, then the length 6 and the letters of ELEVES.
  EXPECT_EQ(Ecrire(*p), (std::vector<uint8_t>{1, 3, 0, 0, 0, 1,   2,   3,   1,   0,   0,
                                              0, 6, 0, 0, 0, 'E', 'L', 'E', 'V', 'E', 'S'}));
  auto p2 = Relire<TInfosProductionFluxNetBase>(Ecrire(*p));
  EXPECT_TRUE(p2->SansCompression);
  EXPECT_EQ(p2->Empreintes, p->Empreintes);
  EXPECT_EQ(p2->NetDonneesAFiltrer, p->NetDonneesAFiltrer);
  // No fingerprints: the count alone.
  EXPECT_EQ(Ecrire(*Demande()), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));

  TInfosFluxNetBaseProduit LProduit(false, false);
  LProduit.NomBase = u"/b/é.kiv";
  LProduit.FluxMinimal = true;
  const auto LOctetsProduit = Ecrire(LProduit);
  // One byte for the compression flag, four for the length of the name, nine for its text (eight
  // characters, of which é takes two bytes in UTF-8) and one for FluxMinimal.
  EXPECT_EQ(LOctetsProduit.size(), 1u + 4u + 9u + 1u);
  auto LProduit2 = Relire<TInfosFluxNetBaseProduit>(LOctetsProduit);
  EXPECT_EQ(LProduit2->NomBase, u"/b/é.kiv");
  EXPECT_TRUE(LProduit2->FluxMinimal);

  auto e = Envoi(true);
  // The flag, one name, its length 4, the four letters, and a last byte for AvecFichiersExternes.
  EXPECT_EQ(Ecrire(*e), (std::vector<uint8_t>{1, 1, 0, 0, 0, 4, 0, 0, 0, 'b', 'a', 's', 'e', 1}));
  auto e2 = Relire<TInfosExploitationFluxNetBase>(Ecrire(*e));
  EXPECT_EQ(e2->ListeNoms, e->ListeNoms);
  EXPECT_TRUE(e2->AvecFichiersExternes);

  EXPECT_EQ(p->GetMessageTransfert(), u"Transfert de la base en cours...");
  EXPECT_EQ(e->GetMessageTransfert(), u"Transfert de la base en cours...");
}

// Each description travels as an object and is made again from its class name.
TEST(DescriptionsFluxNetBase, RecreeesDepuisLeurNomDeClasse) {
  auto p = Demande({4, 5});
  auto e = Envoi(true);
  auto r = Nouveau<TInfosFluxNetBaseProduit>(true, false);
  r->NomBase = u"/srv/ecole.kiv";
  // The list converts the three kinds of description to their common base, so the loop knows none
  // of the concrete classes.
  for (IPtr<TInfosFlux> d : std::initializer_list<IPtr<TInfosFlux>>{p, e, r}) {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    b->EcrireObjet(d.get(), TFSTout::Instance());
    // Writing leaves the position at the end; without going back to the start there would be
    // nothing to read.
    f.SetPosition(0);
    IPtr<IInterface> LLu = b->LireInterface(TFSTout::Instance());
    EXPECT_EQ(f.Restant(), 0);
    ASSERT_TRUE(LLu);
    // The reader returns a bare interface, so the class name is what proves that the right
    // description was made again.
    EXPECT_EQ(dynamic_cast<TInfosFlux*>(LLu.get())->ClassName(), d->ClassName());
  }
}

// Negative counts, and counts the remaining bytes cannot hold, are refused
// before anything is allocated.
TEST(DescriptionsFluxNetBase, ComptesRefuses) {
  // Each row starts with the flag byte, then n on four bytes with the lowest first, then the
  // fingerprints, then m. So FF FF FF 7F announces 2147483647 bytes where two remain, and 00 00 00
  // 40 announces 1073741824 names where none does.
  const std::vector<std::vector<uint8_t>> LProductions = {
      {0, 0xFF, 0xFF, 0xFF, 0xFF},              // n = -1
      {0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2},        // n huge
      {0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF},  // m = -2
      {0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40},  // m huge
      {0, 2, 0, 0, 0, 1},                       // two bytes announced, one there
  };
  for (const auto& o : LProductions) {
    TMemoryStream f(o);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    TInfosProductionFluxNetBase d(false);
    EXPECT_THROW(d.Deserialiser(LFormateur.get(), nullptr), EReadError);
  }
  // The same refusal for the upload's list of names: FF FF FF 0F announces 268435455 names with a
  // single byte left.
  TMemoryStream f(std::vector<uint8_t>{0, 0xFF, 0xFF, 0xFF, 0x0F, 0});
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  TInfosExploitationFluxNetBase d(false);
  EXPECT_THROW(d.Deserialiser(LFormateur.get(), nullptr), EReadError);
}

// --- Durations and rates

TEST(FormaterDureeFluxNetBase, Textes) {
  // At most two neighbouring units appear. A zero second unit is dropped after days or hours (2
  // days and 30 minutes give "2 j.") but kept after minutes ("2 m., 0 s."). Anything smaller is
  // cut: 3930 s give "1 h., 5 m.". Under a minute, seconds have three decimals and a comma.
  const struct {
    double Jours;
    const char16_t* Texte;
  } LCas[] = {
      {0.5, u"12 h."},
      {1.5 / 1440, u"1 m., 30 s."},
      {4.25 / 86400, u"4,250 s."},
      {0, u"0,000 s."},
      {1.5, u"1 j., 12 h."},
      {2 + 30.0 / 1440, u"2 j."},
      {(3600 + 5 * 60 + 30) / 86400.0, u"1 h., 5 m."},
      {2.0 / 1440, u"2 m., 0 s."},
  };
  for (const auto& c : LCas) EXPECT_EQ(FormaterDuree(TDateTime(c.Jours)), c.Texte) << c.Jours;
  // 3072 bytes in 2 seconds make 1536 bytes a second. The expected text is built with
  // TailleEnChaine, so this test doesn't fix the format of sizes.
  EXPECT_EQ(FormaterVitesse(TDateTime(2.0 / 86400), 3072), TFile::TailleEnChaine(1536) + u"/s");
}

// --- Production and exploitation over the list of open bases

class FluxNetBase : public essai::DossierEssai {
 protected:
  // The handlers receive none of these objects directly: they are registered by interface and
  // looked up. FProduction is built before SetUp runs, so the lookup can't be tied to its
  // construction.
  void SetUp() override {
    DossierEssai::SetUp();
    FListeEnregistree.emplace(IListeNetBases::IID, IPtr<IInterface>(FListe));
    FJournalEnregistre.emplace(IAdminJournalEvenement::IID, IPtr<IInterface>(FJournal));
    FServeurEnregistre.emplace(IGestionBaseDemandeeConnexion::IID, IPtr<IInterface>(FServeur));
    FDeconnexionEnregistree.emplace(IDeconnexionClientServeur::IID, IPtr<IInterface>(FServeur));
    FProduction->SetRepertoireDonnees(CheminU("donnees"));
  }
  void TearDown() override {
    // This option is global to the process; left on, it would make the tests that follow write
    // trace files too.
    OptionsLibrairies().GestionTransfertFlux.TraceCalculFluxMinimal = false;
    // The list is emptied while the journal and the server are still registered; the registrations
    // are then withdrawn in the reverse order of SetUp.
    FListe->Vider();
    FDeconnexionEnregistree.reset();
    FServeurEnregistre.reset();
    FJournalEnregistre.reset();
    FListeEnregistree.reset();
    DossierEssai::TearDown();
  }

  // The base in service (rank 0) read from the file ANom holding AClasses.
  TNetBase* BaseEnService(const std::string& ANom, const std::vector<UString>& AClasses) {
    // Rank 0 is freed first, also on the first call when it is still empty. A TNetBase pointer
    // obtained from an earlier call must not be used afterwards.
    FListe->SupprimerBase(0);
    // The file is written first and then read by the base in service, so that memory and disk
    // agree when the test starts.
    EcrireFichierNB(FInstanciateur.get(), CheminU(ANom), AClasses);
    TNetBase* b = FListe->CreerBase(0, nullptr);
    IPtr<IErreur> e;
    b->LireBaseDepuisFichiers(CheminU(ANom), {GOF_LectureEcriture}, e, nullptr, nullptr, {},
                              nullptr);
    // Errors of the read come back in e and not as an exception, so they have to be checked here
    // or a test would start from a bad base.
    EXPECT_FALSE(e);
    // Every base shares the same skeleton manager, whose counter and last request therefore carry
    // over from one base to the next within a test.
    b->SetGestionSquelette(FSquelette);
    return b;
  }

  std::vector<uint8_t> Produire(TInfosProductionFluxNetBase* ADemande,
                                IPtr<TInfosFluxNetBaseProduit>& AProduit) {
    TMemoryStream f;
    IPtr<TInfosFlux> p;
    // Two results come out: the bytes in f and their description in p. The transfer manager isn't
    // involved, so the bytes are those the handler wrote.
    FProduction->Produire(ADemande, &f, p);
    // The cast gives null for any other kind of description, which the check below reports.
    AProduit = IPtr<TInfosFluxNetBaseProduit>(dynamic_cast<TInfosFluxNetBaseProduit*>(p.get()));
    EXPECT_TRUE(AProduit);
    return f.Octets();
  }

  // The complete stream of a file: its path, then its bytes as a block.
  static std::vector<uint8_t> FluxComplet(const UString& AChemin, const std::string& AFichier,
                                          const std::string& ASuite = {}) {
    TMemoryStream f;
    // The expected stream is built with the library's own formatter, so the tests compare the
    // order of the parts without writing out the framing of the block.
    auto LFormateur = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &f);
    LFormateur->EcrireString(AChemin);
    TMemoryStream LFichier(Octets(AFichier));
    LFormateur->EcrireFlux(&LFichier);
    // ASuite goes in raw after the block, with no length before it.
    f.WriteBuffer(ASuite.data(), static_cast<int64_t>(ASuite.size()));
    return f.Octets();
  }

  // Looks for a part of the text, so tests can search for a prefix such as "ERR: " without knowing
  // the whole message.
  bool JournalContient(const std::u16string& ATexte) const {
    for (const UString& e : FJournal->Evenements)
      if (e.find(ATexte) != UString::npos) return true;
    return false;
  }

  // Has to stay declared before FListe, whose initialiser uses it.
  IPtr<TInstanciateurParametre> FInstanciateur = Nouveau<TInstanciateurParametre>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
  IPtr<essai::TJournalEssai> FJournal = Nouveau<essai::TJournalEssai>();
  IPtr<TServeurEssai> FServeur = Nouveau<TServeurEssai>();
  IPtr<TSqueletteEssai> FSquelette = Nouveau<TSqueletteEssai>();
  IPtr<TGestionProductionFluxNetBase> FProduction = Nouveau<TGestionProductionFluxNetBase>();
  // Optional, so that a registration can start in SetUp once the objects exist and be withdrawn at
  // will, in TearDown or in the middle of a test.
  std::optional<TInscriptionExtensions> FListeEnregistree, FJournalEnregistre, FServeurEnregistre,
      FDeconnexionEnregistree;
};

// Both the class of the description and the direction must match: the right description in the
// wrong direction is refused, and so is the other description in the right direction.
TEST_F(FluxNetBase, PeutTraiterSelonDescriptionEtSens) {
  auto e = Nouveau<TGestionExploitationFluxNetBaseSco>();
  auto p = Demande();
  auto x = Envoi();
  EXPECT_TRUE(FProduction->PeutTraiter(p.get(), TF_Production));
  EXPECT_FALSE(FProduction->PeutTraiter(p.get(), TF_Exploitation));
  EXPECT_FALSE(FProduction->PeutTraiter(x.get(), TF_Production));
  EXPECT_TRUE(e->PeutTraiter(x.get(), TF_Exploitation));
  EXPECT_FALSE(e->PeutTraiter(x.get(), TF_Production));
  EXPECT_FALSE(e->PeutTraiter(p.get(), TF_Exploitation));
}

// Without fingerprints: the complete stream (path, then the file), not a
// request with fingerprints; the skeleton manager is not asked.
TEST_F(FluxNetBase, DemandeSansEmpreintesDonneLeFluxComplet) {
  BaseEnService("ecole.kiv", {u"6A", u"5B"});
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  const auto LFlux = Produire(Demande().get(), LProduit);
  EXPECT_EQ(LFlux, FluxComplet(CheminU("ecole.kiv"), Lire("ecole.kiv")));
  EXPECT_EQ(LProduit->NomBase, CheminU("ecole.kiv"));
  EXPECT_FALSE(LProduit->FluxMinimal);
  EXPECT_TRUE(LProduit->SansCompression);
  EXPECT_TRUE(FSquelette->Empreintes.empty());
  const auto& s = FProduction->Statistiques();
  EXPECT_EQ(s.NbTransferts, 1);
  EXPECT_EQ(s.NbDemandesTransfertsPartiels, 0);
  // The size counted is that of the file alone; the path and the framing of the block, which are
  // in LFlux too, are not included.
  EXPECT_EQ(s.TailleTotaleTransfertsComplets, static_cast<int64_t>(Lire("ecole.kiv").size()));

  // The connection is noted as working on the published base, by file name.
  FProduction->ApresProduction(9, Demande().get());
  // The name is given without its folder, although the product carries the full path.
  EXPECT_EQ(FServeur->Demandes, (std::vector<std::string>{"9 1 ecole.kiv"}));
}

// Minimal answers: counted, inefficient strictly above 60 % of the base.
TEST_F(FluxNetBase, FluxMinimalEtSonEfficacite) {
  // A base whose size is a multiple of 5, so that 60 % of it is whole.
  UString LNom = u"6";
  while (BaseEnService("ecole.kiv", {LNom}), Lire("ecole.kiv").size() % 5 != 0) LNom += u'A';
  const auto LTailleBase = static_cast<int64_t>(Lire("ecole.kiv").size());
  // The division is exact because the size is a multiple of 5: a base of 1000 bytes gives 600, and
  // the two turns of the loop then send 600 and 601 bytes.
  const int64_t LSoixante = LTailleBase * 60 / 100;
  // Confirms that no rounding took place; otherwise the strict limit tested below would be off by
  // a fraction.
  ASSERT_EQ(100 * LSoixante, 60 * LTailleBase);
  for (int64_t LTaille : {LSoixante, LSoixante + 1}) {
    // The value of the bytes is of no importance, their number alone decides the efficiency.
    FSquelette->Reponse.assign(static_cast<size_t>(LTaille), 7);
    FSquelette->Complet = false;
    IPtr<TInfosFluxNetBaseProduit> LProduit;
    // The manager's answer goes out unchanged, with no path in front of it, unlike the complete
    // stream.
    EXPECT_EQ(Produire(Demande({1, 2}, {u"ELEVES"}).get(), LProduit), FSquelette->Reponse);
    EXPECT_TRUE(LProduit->FluxMinimal);
    EXPECT_EQ(FSquelette->Empreintes, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(FSquelette->Noms, (std::vector<UString>{u"ELEVES"}));
  }
  const auto& s = FProduction->Statistiques();
  EXPECT_EQ(s.NbTransferts, 2);
  EXPECT_EQ(s.NbDemandesTransfertsPartiels, 2);
  EXPECT_EQ(s.NbTransfertsPartiels, 2);
  // Only the second: exactly 60 % is not inefficient.
  EXPECT_EQ(s.NbTransfertsPartielsPeuEfficaces, 1);
  EXPECT_EQ(s.TailleMaxTransfertsPartiels, LSoixante + 1);
  // With a base of 1000 bytes this is 600 + 601 = 1201, and the maximum above is 601.
  EXPECT_EQ(s.TailleTotaleTransfertsPartiels, 2 * LSoixante + 1);
  EXPECT_EQ(s.TailleTotaleTransfertsComplets, 0);
}

// Each way the skeleton manager cannot give a minimal stream sends the
// complete one: its own fallback (sent as it answered it), an empty answer
// and an exception (both made here, journalled, counted as failures).
TEST_F(FluxNetBase, RepliSurLeFluxComplet) {
  BaseEnService("ecole.kiv", {u"6A"});
  const auto LComplet = FluxComplet(CheminU("ecole.kiv"), Lire("ecole.kiv"));
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Reponse;
    bool Complet;
    bool Lever;
    // Tells whether the production handler should count and journal the case as a failure; the
    // manager's own fallback isn't one.
    bool Echec;
  };
  // The bytes 9 9 of the last row must appear nowhere: the manager raises before handing them
  // over.
  const TCas LCas[] = {
      {"repli du gestionnaire", LComplet, true, false, false},
      {"réponse vide", {}, false, false, true},
      {"exception", {9, 9}, false, true, true},
  };
  // The handler's counter is never reset between cases, so the expected value accumulates: 0, 1,
  // then 2.
  int32_t LEchecs = 0;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FSquelette->Reponse = c.Reponse;
    FSquelette->Complet = c.Complet;
    FSquelette->Lever = c.Lever;
    // Cleared for each case, otherwise the error of the empty answer would still be found in the
    // next one.
    FJournal->Evenements.clear();
    IPtr<TInfosFluxNetBaseProduit> LProduit;
    EXPECT_EQ(Produire(Demande({1}).get(), LProduit), LComplet);
    EXPECT_FALSE(LProduit->FluxMinimal);
    LEchecs += c.Echec ? 1 : 0;
    EXPECT_EQ(FProduction->Statistiques().NbEchecsTransfertsPartiels, LEchecs);
    EXPECT_EQ(JournalContient(u"ERR: "), c.Echec);
  }
  EXPECT_EQ(FProduction->Statistiques().NbTransfertsPartiels, 0);
  // The three cases count as complete transfers of the file's size, including the one where the
  // manager itself supplied the complete stream.
  EXPECT_EQ(FProduction->Statistiques().TailleTotaleTransfertsComplets,
            3 * static_cast<int64_t>(Lire("ecole.kiv").size()));
  // A base without skeleton manager: the complete stream too.
  FListe->GetNetBase(0)->SetGestionSquelette(nullptr);
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  // The request still has fingerprints; without anyone to compare them, the answer is the same as
  // if it had none.
  EXPECT_EQ(Produire(Demande({1}).get(), LProduit), LComplet);
}

// A filtered request without fingerprints is a complete stream, counted.
TEST_F(FluxNetBase, FluxFiltreCompte) {
  BaseEnService("ecole.kiv", {u"6A"});
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  const auto LFlux = Produire(Demande({}, {u"ELEVES"}).get(), LProduit);
  EXPECT_FALSE(LFlux.empty());
  EXPECT_FALSE(LProduit->FluxMinimal);
  EXPECT_EQ(FProduction->Statistiques().NbTransferts, 1);
  // The content isn't compared with the file, since the request has a filter; what matters is that
  // something was sent and entered in the total.
  EXPECT_GT(FProduction->Statistiques().TailleTotaleTransfertsComplets, 0);
}

// No base was put at rank 0, so the production must raise and not return an empty stream that
// could pass for an answer.
TEST_F(FluxNetBase, SansBaseLaProductionEchoue) {
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  TMemoryStream f;
  IPtr<TInfosFlux> p;
  EXPECT_THROW(FProduction->Produire(Demande().get(), &f, p), Exception);
}

// Keeps the elements in document order, so comparing the result also fixes the order in which the
// statistics are written.
std::vector<std::pair<UString, UString>> Elements(const TNoeudXML& AElement) {
  std::vector<std::pair<UString, UString>> r;
  for (const TNoeudXML& e : AElement.Enfants()) {
    const TNoeudXML t = e.PremierFils();
    // An element without a child node gives an empty text.
    r.push_back({e.Nom(), t ? t.Valeur() : UString()});
  }
  return r;
}

TEST_F(FluxNetBase, Statistiques) {
  {
    // Nothing produced: no average and no rate.
    TDocumentXML d;
    TNoeudXML r = d.Nouveau(u"Stats");
    FProduction->EcrireStatistiques(r);
    // The elements for averages and rates are absent altogether, not written as zero, as long as
    // there is nothing to divide by.
    const std::vector<std::pair<UString, UString>> LAttendus = {
        {u"NbTransferts", u"0"},
        {u"NbDemandesTransfertsPartiels", u"0"},
        {u"NbTransfertsPartiels", u"0"},
        {u"NbTransfertsPartielsPeuEfficaces", u"0"},
        {u"TailleMaxTransfertsComplets", u"0"},
        {u"TailleMaxTransfertsPartiels", u"0"},
        {u"DureeTransfertLePlusLong", u"0,000 s."},
        {u"TailleTransfertLePlusLong", u"0"},
        {u"TailleTotaleTransferts", u"0"},
        {u"DureeTotaleTransferts", u"0,000 s."},
    };
    EXPECT_EQ(Elements(r), LAttendus);
  }
  // One minimal stream only: still no complete average.
  BaseEnService("ecole.kiv", {u"6A"});
  FSquelette->Reponse = {1, 2, 3, 4};
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  Produire(Demande({1}).get(), LProduit);
  // Two ends of transfer for a single production: 3072 bytes in 2 s, the longest, then 100 bytes
  // in 1 s.
  FProduction->SignalerFinTransfert(1, nullptr, 3072, TDateTime(2.0 / 86400));
  FProduction->SignalerFinTransfert(1, nullptr, 100, TDateTime(1.0 / 86400));
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"Stats");
  FProduction->EcrireStatistiques(r);
  // The longest transfer gives 3072 / 2 = 1536 bytes a second, the total 3172 / 3 = 1057 once cut
  // to a whole number. The average duration is 3 s and not 1.5 s, because the divisor is the
  // number of productions (1), not the number of ends reported.
  const std::vector<std::pair<UString, UString>> LAttendus = {
      {u"NbTransferts", u"1"},
      {u"NbDemandesTransfertsPartiels", u"1"},
      {u"NbTransfertsPartiels", u"1"},
      {u"NbTransfertsPartielsPeuEfficaces", u"0"},
      {u"TailleMaxTransfertsComplets", u"0"},
      {u"TailleMaxTransfertsPartiels", u"4"},
      {u"TailleMoyenneTransfertsPartiels", u"4"},
      {u"DureeTransfertLePlusLong", u"2,000 s."},
      {u"TailleTransfertLePlusLong", u"3072"},
      {u"VitesseTransfertLePlusLong", TFile::TailleEnChaine(1536) + u"/s"},
      {u"TailleTotaleTransferts", u"3172"},
      {u"DureeTotaleTransferts", u"3,000 s."},
      {u"VitesseMoyenneTransferts", TFile::TailleEnChaine(1057) + u"/s"},
      {u"DureeMoyenneTransferts", u"3,000 s."},
  };
  EXPECT_EQ(Elements(r), LAttendus);
  // A complete stream brings its average.
  Produire(Demande().get(), LProduit);
  TDocumentXML d2;
  TNoeudXML r2 = d2.Nouveau(u"Stats");
  FProduction->EcrireStatistiques(r2);
  // Starts false, so the test fails as well when the element is missing as when its value is
  // wrong. With a single complete stream, the average is the size of the file.
  bool LMoyenne = false;
  for (const auto& [n, v] : Elements(r2))
    if (n == u"TailleMoyenneTransfertsComplets")
      LMoyenne = v == DepuisUtf8(std::to_string(Lire("ecole.kiv").size()));
  EXPECT_TRUE(LMoyenne);
}

// With the library option, each production writes its trace file in a
// private folder of the data folder.
TEST_F(FluxNetBase, TraceDeLaFabrication) {
  BaseEnService("ecole.kiv", {u"6A"});
  OptionsLibrairies().GestionTransfertFlux.TraceCalculFluxMinimal = true;
  FSquelette->Reponse = {1, 2, 3};
  IPtr<TInfosFluxNetBaseProduit> LProduit;
  Produire(Demande({1}).get(), LProduit);
  const std::string LDossier = Chemin("donnees/Journaux/FabricationFluxMinimal");
  struct stat st {};
  // Both levels are checked, the parent as well as the last folder. The mask removes the file type
  // and leaves the permissions, which must be the owner's alone.
  for (const std::string& d : {Chemin("donnees/Journaux"), LDossier}) {
    ASSERT_EQ(::stat(d.c_str(), &st), 0) << d;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
  }
  std::vector<std::string> LFichiers;
  for (const auto& e : std::filesystem::directory_iterator(LDossier))
    LFichiers.push_back(e.path().filename());
  // Stops the test if the count differs, as the first entry is read just below. One production
  // gives one file.
  ASSERT_EQ(LFichiers.size(), 1u);
  // dd_mm_yyyy_hh_mm_ss_zzz.txt
  EXPECT_EQ(LFichiers[0].size(), 27u);
  // The file gathers the handler's own lines and the one the skeleton manager added through
  // ATrace.
  const std::string LTrace = Lire("donnees/Journaux/FabricationFluxMinimal/" + LFichiers[0]);
  for (const char* t :
       {"TransfertPartiel demandé", "trace du squelette", "Fabrication flux minimal", "*****"})
    EXPECT_NE(LTrace.find(t), std::string::npos) << t;
}

// --- Exploitation

class ExploitationFluxNetBase : public FluxNetBase {
 protected:
  void SetUp() override {
    FluxNetBase::SetUp();
    FDroitsEnregistres.emplace(IDroitsConnexion::IID, IPtr<IInterface>(FDroits));
    FExclusifEnregistre.emplace(IManipulationEtatModeExclusif::IID, IPtr<IInterface>(FExclusif));
    // By default the uploading connection has the right through the exclusive mode;
    // DroitAdministrateur swaps it for the other right.
    FDroits->Exclusif = KClient;
    // The base sent: another school's file.
    TNetBase* LAutre = BaseEnService("autre.kiv", {u"Premiere-S", u"Seconde-S"});
    (void)LAutre;
    // The path inside the stream is that of another machine. It must not become the path of the
    // base in service, which AllerRetour and VerifierInchange check with GetChemin.
    FEnvoi = FluxComplet(u"C:\\Bases\\autre.kiv", Lire("autre.kiv"));
    // Takes rank 0 from the previous base, whose file has just been copied into FEnvoi.
    FBase = BaseEnService("ecole.kiv", {u"Sixieme-A"});
    // The exact bytes of the file before any upload, the reference for "not written".
    FAvant = Lire("ecole.kiv");
    auto* x = static_cast<TBaseNBParametree*>(FBase->GetBaseXi());
    // Set in memory once the file has been written and read, so 7 and 12 aren't in ecole.kiv and
    // can't come back by reading it again.
    x->Archivage->SetNombreArchivesMax(7);
    x->Sauvegarde->SetFrequenceSauvegarde(12);
    FServices = Nouveau<TServicesParametresEssai>(x->Archivage, x->Sauvegarde);
    for (IPtr<IProxyServiceInvocable> p :
         {IPtr<IProxyServiceInvocable>(Nouveau<TProxyEssai<IServiceArchivage>>()),
          IPtr<IProxyServiceInvocable>(Nouveau<TProxyEssai<IServiceSauvegarde>>())}) {
      // The same object serves both proxies, each asking it for its own interface.
      p->SetService(IPtr<IInterface>(FServices));
      FProxies.AjouterProxy(p);
    }
    // The base now points to FProxies, a member of this fixture, so the link has to be cut before
    // the fixture goes away.
    TSetupBaseXi::SetListeProxies(x, &FProxies);
  }
  void TearDown() override {
    // The base is taken from the list and not from FBase, in case none is left. This must come
    // before the parent's TearDown, which empties the list.
    if (TBaseXi* x = FListe->GetBaseXi(0)) TSetupBaseXi::SetListeProxies(x, nullptr);
    FExclusifEnregistre.reset();
    FDroitsEnregistres.reset();
    FluxNetBase::TearDown();
  }

  // Exploits AOctets as connection AClient would upload them, with the
  // order's end (ApresExploitation) on success.
  void Exploiter(const std::vector<uint8_t>& AOctets, bool AAvecFichiersExternes = false,
                 int32_t AClient = KClient) {
    TMemoryStream f(AOctets);
    auto LInfos = Envoi(AAvecFichiersExternes);
    // Null means that there is nothing to send back to the client. An exception isn't caught here
    // and fails the test that called.
    EXPECT_EQ(FExploitation->Exploiter(AClient, LInfos.get(), &f), nullptr);
    FExploitation->ApresExploitation(AClient, LInfos.get());
  }

  // The base in service, its file and the server's state as they were.
  void VerifierInchange() {
    // Four places to compare: the classes in memory, the bytes on disk, the path, and the side
    // effects on the server (validation and skeleton).
    EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Sixieme-A"}));
    EXPECT_EQ(Lire("ecole.kiv"), FAvant);
    EXPECT_EQ(FBase->GetChemin(), CheminU("ecole.kiv"));
    EXPECT_FALSE(FExclusif->ModificationsValidees);
    EXPECT_EQ(FSquelette->Reconstructions, 0);
  }

  // Distinct from 6, which never holds a right, and from 8, the administrator of one test.
  static constexpr int32_t KClient = 5;
  IPtr<TDroitsEssai> FDroits = Nouveau<TDroitsEssai>();
  IPtr<TModeExclusifEssai> FExclusif = Nouveau<TModeExclusifEssai>();
  IPtr<TServicesParametresEssai> FServices;
  // Destroyed before the list of bases, which belongs to the parent class; hence the link cut in
  // TearDown.
  TListeProxiesServicesInvocables FProxies;
  IPtr<TGestionExploitationFluxNetBaseSco> FExploitation =
      Nouveau<TGestionExploitationFluxNetBaseSco>();
  std::optional<TInscriptionExtensions> FDroitsEnregistres, FExclusifEnregistre;
  std::vector<uint8_t> FEnvoi;
  // Not owned: the list holds the base. To be assigned again after any new call to BaseEnService.
  TNetBase* FBase = nullptr;
  std::string FAvant;
};

// The sent base replaces the base in service, which keeps its own file and
// its archiving and backup parameters; the file is written, the skeleton
// rebuilt, the modifications validated. Bytes after the base are ignored
// when the description announces no external files.
TEST_F(ExploitationFluxNetBase, AllerRetour) {
  std::string LSuite = "octets ignorés";
  auto LOctets = FEnvoi;
  LOctets.insert(LOctets.end(), LSuite.begin(), LSuite.end());
  Exploiter(LOctets);
  // The same TNetBase stays at rank 0: an upload changes its content and not the object, so
  // pointers held elsewhere remain valid.
  EXPECT_EQ(FListe->GetNetBase(0), FBase);
  EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Premiere-S", u"Seconde-S"}));
  EXPECT_EQ(FBase->GetChemin(), CheminU("ecole.kiv"));
  // Written: the file holds the classes sent.
  const std::string LFichier = Lire("ecole.kiv");
  EXPECT_NE(LFichier.find("Premiere-S"), std::string::npos);
  EXPECT_NE(LFichier.find("Seconde-S"), std::string::npos);
  EXPECT_EQ(LFichier.find("Sixieme-A"), std::string::npos);
  EXPECT_EQ(FSquelette->Reconstructions, 1);
  EXPECT_TRUE(FExclusif->ModificationsValidees);
  EXPECT_TRUE(FServeur->Deconnexions.empty());
  auto* x = static_cast<TBaseNBParametree*>(FBase->GetBaseXi());
  // Reinitialiser put the defaults back during the read, so 7 and 12 can only have returned
  // through the two service calls checked below.
  EXPECT_EQ(x->Archivage->GetNombreArchivesMax(), 7);
  EXPECT_EQ(x->Sauvegarde->GetFrequenceSauvegarde(), 12);
  ASSERT_EQ(FServices->Appels.size(), 2u);
  // Only the first twelve characters are compared, as the archive folder follows them.
  EXPECT_EQ(FServices->Appels[0].substr(0, 12), "archivage 7 ");
  EXPECT_EQ(FServices->Appels[1], "sauvegarde 12");
  EXPECT_FALSE(JournalContient(u"ERR: "));
}

// The administrator right serves as well as the exclusive mode.
TEST_F(ExploitationFluxNetBase, DroitAdministrateur) {
  // With the exclusive mode withdrawn from everyone, the administrator right alone can let
  // connection 8 through.
  FDroits->Exclusif = -1;
  FDroits->Administrateur = 8;
  Exploiter(FEnvoi, false, 8);
  EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Premiere-S", u"Seconde-S"}));
}

// Without the right, or without anyone to answer for the rights, the upload
// is refused before a byte is read.
TEST_F(ExploitationFluxNetBase, SansDroitRefuseAvantLecture) {
  // The order matters: the second turn withdraws the registration for good, so the case where the
  // rights are known but not held has to come first.
  for (bool LSansDroits : {false, true}) {
    SCOPED_TRACE(LSansDroits);
    if (LSansDroits) FDroitsEnregistres.reset();
    TMemoryStream f(FEnvoi);
    auto LInfos = Envoi();
    EXPECT_THROW(FExploitation->Exploiter(6, LInfos.get(), &f), EExceptionSerialisable);
    // The position shows that the right was checked before the stream was touched.
    EXPECT_EQ(f.GetPosition(), 0);
    VerifierInchange();
    // A refusal for lack of right doesn't disconnect the client, unlike a damaged upload.
    EXPECT_TRUE(FServeur->Deconnexions.empty());
    EXPECT_TRUE(FServices->Appels.empty());
  }
}

// A damaged upload and one whose read collects errors: the client is
// disconnected with signal 2, the base is read again from its file, the
// file is not written, the end of the transfer fails, the error journalled.
TEST_F(ExploitationFluxNetBase, EnvoiEnErreurLaisseLaBaseEtSonFichier) {
  // A base holding the refused class, as a client would send it.
  BaseEnService("pirate.kiv", {u"pirate"});
  // Built while no base has the controller yet, so the class "pirate" could be written and read
  // without error.
  const auto LPirate = FluxComplet(CheminU("pirate.kiv"), Lire("pirate.kiv"));
  // Puts the normal base back at rank 0. FBase must follow, since the one from SetUp is gone.
  FBase = BaseEnService("ecole.kiv", {u"Sixieme-A"});
  // Set after the base's own read, the controller applies to the reads that follow: that of the
  // upload, and that of the file afterwards, which holds no refused class.
  FBase->SetControleursPostLecture({Nouveau<TControleurEssai>()});
  FAvant = Lire("ecole.kiv");
  auto LTronque = FEnvoi;
  // Half of a valid stream: it starts well and then stops short.
  LTronque.resize(LTronque.size() / 2);
  // The framing is right, a path and a block, but the block doesn't hold a base.
  auto LFauxFichier = FluxComplet(u"x", "ceci n'est pas une base");
  const struct {
    const char* Nom;
    std::vector<uint8_t> Octets;
  } LCas[] = {{"tronqué", LTronque},
              {"pas une base", LFauxFichier},
              {"erreurs collectées", LPirate},
              {"vide", {}}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FServeur->Deconnexions.clear();
    FJournal->Evenements.clear();
    TMemoryStream f(c.Octets);
    // External files are announced here, but in all four cases the failure comes from the base
    // itself.
    auto LInfos = Envoi(true);
    EXPECT_THROW(FExploitation->Exploiter(KClient, LInfos.get(), &f), Exception);
    // Exactly one disconnection per case, for the connection that sent the upload.
    EXPECT_EQ(FServeur->Deconnexions, (std::vector<std::pair<int32_t, int32_t>>{{KClient, 2}}));
    EXPECT_TRUE(JournalContient(u"ERR: Base reçue du client en erreur => déconnexion "));
    // Checked at each turn, which also guarantees that the next case starts from an intact base.
    VerifierInchange();
  }
}

// Reports every read as corrected by a patcher.
class TPatcheursEssai : public TObjetInterfacable, public virtual IListePatcheursNetBase {
 public:
  TS_CLASSE(TPatcheursEssai, TObjetInterfacable)
  TS_INTERFACES(IListePatcheursNetBase)
  TPatcheursEssai() : TObjetInterfacable(true) {}
  // Fills the same kind of report as a refusal would, at every read. The reader has to tell the
  // two apart by where the report comes from.
  void Executer(TNetBase*, bool, IPtr<IErreur>& ARapport) override {
    ARapport = Nouveau<TErreur>(u"patch appliqué");
  }
};

// The corrections of the patchers are no errors of the read: the base sent
// is put in service.
TEST_F(ExploitationFluxNetBase, CorrectionsDesPatcheursAcceptees) {
  // The base in service already exists at this point; it gets the patchers through the
  // instantiator it was given as customisation.
  FInstanciateur->Patcheurs = Nouveau<TPatcheursEssai>();
  Exploiter(FEnvoi);
  EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Premiere-S", u"Seconde-S"}));
  EXPECT_TRUE(FServeur->Deconnexions.empty());
  FInstanciateur->Patcheurs = nullptr;
}

// Through the transfer manager, compressed both ways: a download of the
// base in service sent back as an upload puts it in service again; the
// same upload damaged fails the end of the transfer and changes nothing.
TEST_F(ExploitationFluxNetBase, ParLeGestionnaireDeTransferts) {
  TVueServeurDonnees LServeur{u"essai", PCV_KIV, u"55200", u"49500", 2};
  // The connection is declared to the manager under the identifier that holds the exclusive mode,
  // so one client can both download and upload.
  LServeur.AjouterClientConnecte({KClient, 0, 0, 0}, TypeVersion{3});
  auto g = Nouveau<TGestionnaireTransfertFluxServeur>(LServeur);
  g->SetDossierReception(CheminU());
  g->AjouterGestionFlux(FProduction);
  g->AjouterGestionFlux(FExploitation);

  auto LDemande = Demande();
  // Compression is asked for, so LOctets holds compressed bytes, which go back as they are in the
  // upload.
  LDemande->SansCompression = false;
  IPtr<TInfosFlux> LProduit;
  int64_t LTaille = 0;
  const uint32_t n = g->DemanderInfosFlux(KClient, LDemande, LProduit, LTaille);
  ASSERT_GT(LTaille, 0);
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  // The whole stream in a single read from position 0; the returned count must be the size
  // announced.
  ASSERT_EQ(g->DemanderFlux(KClient, n, 0, LOctets.data(), static_cast<uint32_t>(LTaille)),
            LTaille);
  g->TerminerTransfert(KClient, n, true);
  // Ending the transfer is what triggers the handler's follow-up: the connection noted on the base
  // and the size added to the statistics.
  EXPECT_EQ(FServeur->Demandes, (std::vector<std::string>{"5 1 ecole.kiv"}));
  EXPECT_EQ(FProduction->Statistiques().TailleTotaleTransferts, LTaille);

  // The order is fixed: the description and total size first, which give the transfer its number,
  // then the bytes, then the end. The upload is exploited at the end, so that is where its result
  // or its exception comes out.
  auto Envoyer = [&](const std::vector<uint8_t>& AOctets) {
    auto LEnvoi = Envoi();
    LEnvoi->SansCompression = false;
    const uint32_t m = g->EnvoyerInfosFlux(KClient, LEnvoi, static_cast<int64_t>(AOctets.size()));
    g->EnvoyerFlux(KClient, m, 0, AOctets.data(), static_cast<uint32_t>(AOctets.size()));
    return g->TerminerTransfert(KClient, m, true);
  };
  // A class added in memory only goes when the base comes back.
  essai::AjouterClasseNB(FBase->GetBaseXi(), u"7C");
  EXPECT_EQ(Envoyer(LOctets), nullptr);
  EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Sixieme-A"}));
  EXPECT_TRUE(FExclusif->ModificationsValidees);
  EXPECT_TRUE(FServeur->Deconnexions.empty());

  // Set back to false because the successful upload made it true; otherwise the last check could
  // not show that the damaged one leaves it alone.
  FExclusif->ModificationsValidees = false;
  // Read again after the successful upload, which may have rewritten the file with other bytes
  // than before.
  const std::string LFichier = Lire("ecole.kiv");
  auto LAbime = LOctets;
  // From the first third on, one byte in seven is altered; an exclusive or with a non-zero value
  // always changes the byte. The length stays the same, so the announced size still agrees and the
  // content alone is at fault.
  for (size_t i = LAbime.size() / 3; i < LAbime.size(); i += 7) LAbime[i] ^= 0x5A;
  EXPECT_THROW(Envoyer(LAbime), Exception);
  EXPECT_EQ(ClassesNB(FBase->GetBaseXi()), (std::vector<UString>{u"Sixieme-A"}));
  EXPECT_EQ(Lire("ecole.kiv"), LFichier);
  EXPECT_FALSE(FExclusif->ModificationsValidees);
  // The list was still empty after the good upload, so this single entry comes from the damaged
  // one.
  EXPECT_EQ(FServeur->Deconnexions, (std::vector<std::pair<int32_t, int32_t>>{{KClient, 2}}));
}

}  // namespace flux_net_base_essai
}  // namespace tessaron
