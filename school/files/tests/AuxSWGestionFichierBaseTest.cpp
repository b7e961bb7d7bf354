// The base-file administration over real folders, with the displayed base
// played by a test object (a "loaded" base is a file name) and a failure
// injected at any step of a replacement.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "database/tests/ProcessusDetenteur.h"
#include "essais/DossierEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/files/ActionsFichierBase.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/CatalogueFichiersBase.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionnaireRepertoire.h"

namespace tessaron {
namespace {

using essai::S;
namespace fs = std::filesystem;

// Keeps "category/status/text", paths marked "<*...*>".
class TJournalMarque : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalMarque, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  TJournalMarque() : TObjetInterfacable(true) {}
  std::vector<std::string> Evenements;
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override {
    Evenements.push_back(S(ACategorie) + "/" + std::to_string(AStatut) + "/" + S(AMessage));
  }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  UString MarquerTexte(const UString& ATexte) override { return u"<*" + ATexte + u"*>"; }
  bool Contient(const std::string& AEvenement) const {
    return std::find(Evenements.begin(), Evenements.end(), AEvenement) != Evenements.end();
  }
  // The events of ACategorie whose text begins with APrefixe, in order.
  std::vector<std::string> Filtrer(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& e : Evenements)
      if (e.rfind(APrefixe, 0) == 0) r.push_back(e);
    return r;
  }
};

class TServeurEssai : public TObjetInterfacable, public virtual IActiviteServeurDonnees {
 public:
  TS_CLASSE(TServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IActiviteServeurDonnees)
  TServeurEssai() : TObjetInterfacable(true) {}
  bool Actif = false;
  int32_t Desactivations = 0;
  bool EstActif() override { return Actif; }
  void Desactiver(bool) override {
    Actif = false;
    ++Desactivations;
  }
};

// The steps of a replacement where a failure can be injected.
enum class TEtape {
  Aucune,
  Creation,
  Fermeture,
  FermetureInterrompue,
  Repertoire,
  Deplacement,
  DateCreation,
  MiseDeCote,
  MiseEnPlace,
  Chargement,
  Retour,
  Retablissement
};

// The displayed base is a file name: "loaded" when set.
class TAuxEssai : public TAuxSWGestionFichierBase {
 public:
  using TAuxSWGestionFichierBase::TAuxSWGestionFichierBase;

  UString Chargee;
  TEtape Echec = TEtape::Aucune;
  bool ExtractionEchoue = false;
  // As the server's opening does: the displayed base closed before the new
  // file is read.
  bool FermeAvantLecture = false;
  std::vector<UString> Ouvertures;

  void FabriquerZipPreparationAnneeSuivanteEx(bool, bool) override {}
  bool FermerBaseCourante() override {
    if (Echec == TEtape::Fermeture) return false;
    Chargee.clear();
    // The base was removed, then the close failed.
    if (Echec == TEtape::FermetureInterrompue) throw Exception(u"écriture impossible");
    return true;
  }
  bool CreerBase(const UString& AFichier) override {
    std::ofstream(TPath::VersNatif(AFichier), std::ios::binary) << "nouvelle";
    if (Echec == TEtape::Creation) throw Exception(u"création interrompue");
    Chargee = AFichier;
    return true;
  }
  bool OuvrirBase(const UString& AFichier) override {
    Ouvertures.push_back(AFichier);
    if (FermeAvantLecture) Chargee.clear();
    // The failure of the load step: the replacement (not the previous base) cannot be read.
    if (Echec == TEtape::Chargement && AFichier.find(u"/courante/Base.kiv") != UString::npos)
      return false;
    if (!TFile::Exists(AFichier)) return false;
    Chargee = AFichier;
    return true;
  }
  void EnregistrerBase() override {}
  void EnregistrerBaseSous(const UString&) override {}
  int32_t GenreFichier(const UString& AExtension) override {
    return GenreFichierExtension(AExtension);
  }
  // A file reading "illisible" is no base; an archive fails its simulation
  // when told.
  bool SimulationEchoue = false;
  void VerifierBaseDeRemplacement(const UString& ASource, int32_t AGenre) override {
    if ((AGenre == KGenreArchive || AGenre == KGenreHebergement) && SimulationEchoue)
      throw Exception(u"entrée refusée");
    std::ifstream f(TPath::VersNatif(ASource), std::ios::binary);
    std::string LContenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (LContenu == "illisible") throw Exception(u"pas une base");
  }
  UString ExtraireArchiveDeRemplacement(const UString&, const UString& ADestination) override {
    if (ExtractionEchoue) throw Exception(u"archive illisible");
    const UString LBase = ADestination + u"/Archivee.kiv";
    std::ofstream(TPath::VersNatif(LBase), std::ios::binary) << "archivee";
    return LBase;
  }
  void VerifierArchiveHebergement(TStream& AFlux) override {
    // An empty zip holds no hosted base.
    if (AFlux.GetSize() == 4)
      throw EResultat(Nouveau<TErreur>(u"Le contenu du fichier est corrompu"));
  }
  UString LireCarteIdentite(const UString& AFichier, const UString&) override {
    return u"carte " + AFichier;
  }

  bool BaseCouranteExiste() override { return !Chargee.empty(); }
  bool BaseCouranteChargee() override { return !Chargee.empty(); }
  UString FichierBaseCourante() override { return Chargee; }

  void CreerRepertoire(const UString& AChemin) override {
    if (Echec == TEtape::Repertoire) throw Exception(u"disque plein");
    TAuxSWGestionFichierBase::CreerRepertoire(AChemin);
  }
  void DeplacerFichiersBase(const UString& ASource, const UString& ADestination,
                            bool ACopier) override {
    const bool LRetour = ADestination.find(u"/courante/") != UString::npos && !ACopier;
    if ((Echec == TEtape::Deplacement && !ACopier && !LRetour) ||
        (Echec == TEtape::MiseEnPlace && ACopier) || (Echec == TEtape::Retour && LRetour))
      throw Exception(u"déplacement refusé");
    TAuxSWGestionFichierBase::DeplacerFichiersBase(ASource, ADestination, ACopier);
  }
  UString MettreRepertoireDeCote(const UString& ARepertoire) override {
    if (Echec == TEtape::MiseDeCote) throw Exception(u"renommage refusé");
    return TAuxSWGestionFichierBase::MettreRepertoireDeCote(ARepertoire);
  }
  void RetablirRepertoire(const UString& ARepertoire, const UString& ADeCote) override {
    if (Echec == TEtape::Retablissement) throw Exception(u"rétablissement refusé");
    TAuxSWGestionFichierBase::RetablirRepertoire(ARepertoire, ADeCote);
  }
  void ModifierDateCreation(const UString& AFichier, TDateTime ADate) override {
    if (Echec == TEtape::DateCreation) throw Exception(u"date refusée");
    TAuxSWGestionFichierBase::ModifierDateCreation(AFichier, ADate);
  }
  UString RepertoireGestionErreurs() override { return FRepertoireErreurs; }
  UString FRepertoireErreurs;
};

class AuxSWGestionFichierBase : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Gestionnaire =
        Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip", u".hsco"},
                                         std::vector<UString>{u".sauv", u".sco"}, nullptr);
    for (auto [c, cat, d] :
         {std::tuple{"BASECOURANTE", "CATBASECOURANTE", "courante"},
          std::tuple{"SAUVEGARDE", "CATSAUVEGARDE", "sauvegarde"},
          std::tuple{"ARCHIVAGE", "CATARCHIVAGE", "archivage"},
          std::tuple{"ANCIENNESBASESDETRAVAIL", "CATANCIENNESBASESDETRAVAIL", "anciennes"},
          std::tuple{"TELECHARGEMENT", "CATTELECHARGEMENT", "telechargement"}}) {
      fs::create_directories(Chemin(d));
      Gestionnaire->DefinirRepertoire(DepuisUtf8(c), DepuisUtf8(cat), CheminU(d), true);
    }
    Journal = Nouveau<TJournalMarque>();
    Serveur = Nouveau<TServeurEssai>();
    Aux = Nouveau<TAuxEssai>(Gestionnaire, Serveur, Journal, [this] { return Maintenant; });
    Aux->FRepertoireErreurs = CheminU("donnees/GestionErreurs");
    // The base in service, with a user's file in its companion folder.
    Ecrire("courante/Base.sco", "ancienne");
    Ecrire("courante/Base/UTILISATEURS/u.util", "reglages");
    Aux->Chargee = CheminU("courante/Base.sco");
    Ecrire("sauvegarde/Base01.sauv", "sauvegarde");
  }

  // The dated folder of the old working bases for the clock's minute.
  std::string Date() const { return VersUtf8(FormaterDate(u"dd_mm_yyyy hh_nn", Maintenant)); }
  std::string Anciennes(const std::string& ANom = {}) const {
    return "anciennes/" + Date() + (ANom.empty() ? "" : "/" + ANom);
  }
  std::vector<std::string> Contenu(const std::string& ADossier) const {
    std::vector<std::string> r;
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(Chemin(ADossier), e);
         it != fs::recursive_directory_iterator(); it.increment(e))
      r.push_back(fs::relative(it->path(), Chemin(ADossier)).string());
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return S(e.Message());
    }
    return "(pas d'exception)";
  }

  TDateTime Maintenant = EncoderDate(2026, 12, 14) + (10 * 60 + 5) / 1440.0;
  IPtr<TGestionnaireRepertoire> Gestionnaire;
  IPtr<TJournalMarque> Journal;
  IPtr<TServeurEssai> Serveur;
  IPtr<TAuxEssai> Aux;
};

// --- Kinds.

TEST(GenreFichier, TableEtLibelles) {
  struct Cas {
    const char16_t* Extension;
    int32_t Genre;
    const char* Libelle;
  };
  for (const Cas& c : std::vector<Cas>{{u".qrv", 1, "de l'ancienne base"},
                                       {u".SCO", 1, "de l'ancienne base"},
                                       {u".Sauv", 2, "de la sauvegarde"},
                                       {u".zip", 3, "de l'archive"},
                                       {u".ARCH", 3, "de l'archive"},
                                       {u".hqrv", 4, "de la base téléchargée"},
                                       {u".HSCO", 4, "de la base téléchargée"}}) {
    EXPECT_EQ(GenreFichierExtension(c.Extension), c.Genre) << S(c.Extension);
    EXPECT_EQ(S(LibelleGenreFichier(UString(u"a") + c.Extension)), c.Libelle);
  }
  for (const char16_t* e : {u".kiv", u"", u".sauvx", u".z"}) {
    EXPECT_EQ(GenreFichierConnu(e), 0);
    try {
      GenreFichierExtension(e);
      ADD_FAILURE() << S(e);
    } catch (const Exception& x) {
      EXPECT_EQ(S(x.Message()),
                "Suppression impossible : Le nom de fichier n'est pas celui d'une base malvero");
    }
  }
}

TEST(GenreFichier, NomSansNumeroSauvegarde) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Attendu;
  };
  for (const Cas& c : std::vector<Cas>{{u"Base01.sauv", u"Base.sauv"},
                                       {u"|SAUVEGARDE|\\Base01.SAUV", u"|SAUVEGARDE|\\Base.sauv"},
                                       {u"Base01.kiv", u"Base01.kiv"},
                                       {u"Base01.zip", u"Base01.zip"},
                                       // Too short to carry a number: the folder is never cut into.
                                       {u"|SAUVEGARDE|\\01.sauv", u"|SAUVEGARDE|\\01.sauv"}})
    EXPECT_EQ(S(NomSansNumeroSauvegarde(c.Nom)), S(c.Attendu));
}

// --- Paths and names from outside.

TEST_F(AuxSWGestionFichierBase, CheminsRelatifsEtNoms) {
  fs::create_symlink("/tmp", Chemin("sauvegarde/lien"));
  fs::create_directories(Chemin("sauvegarde/sous"));
  const TCheminsFichiersBase& c = Aux->Chemins();
  EXPECT_EQ(S(c.Absolu(u"|SAUVEGARDE|\\Base01.sauv")), Chemin("sauvegarde/Base01.sauv"));
  EXPECT_EQ(S(c.Absolu(u"|SAUVEGARDE|/sous\\x.sauv")), Chemin("sauvegarde/sous/x.sauv"));
  EXPECT_EQ(S(c.Relatif(CheminU("sauvegarde/sous/x.sauv"))), "|SAUVEGARDE|\\sous\\x.sauv");
  EXPECT_EQ(S(c.Relatif(u"/ailleurs/x.sauv")), "/ailleurs/x.sauv");
  for (const char16_t* r :
       {u"Base01.sauv", u"|INCONNU|\\x.sauv", u"|sauvegarde|\\x.sauv", u"||\\x",
        u"|SAUVEGARDE|\\..\\courante\\Base.sco", u"|SAUVEGARDE|\\sous\\..\\..\\x",
        u"|SAUVEGARDE|\\/etc/passwd", u"|SAUVEGARDE|\\", u"|SAUVEGARDE|",
        u"|SAUVEGARDE|\\lien\\x.sauv", u"|SAUVEGARDE|\\C:\\x.sauv", u""})
    EXPECT_THROW(c.Absolu(r), ECheminRefuse) << S(r);
  EXPECT_EQ(S(TCheminsFichiersBase::JoindreNom(CheminU("courante"), u"Neuve.sco")),
            Chemin("courante/Neuve.sco"));
  for (const char16_t* n :
       {u"", u".", u"..", u"a/b.sco", u"a\\b.sco", u"C:b.sco", u"/etc/b.sco", u"lien"})
    EXPECT_THROW(TCheminsFichiersBase::JoindreNom(CheminU("sauvegarde"), n), ECheminRefuse) << S(n);
  // A name holds 200 bytes of UTF-8, whatever the number of characters.
  const UString LPlein = UString(196, u'a') + u".sco";
  EXPECT_EQ(S(TCheminsFichiersBase::JoindreNom(CheminU("courante"), LPlein)),
            Chemin("courante/" + S(LPlein)));
  for (const UString& n : {UString(197, u'a') + u".sco", UString(101, u'é')})
    EXPECT_EQ(Message([&] { TCheminsFichiersBase::JoindreNom(CheminU("courante"), n); }),
              "Nom de fichier trop long (" + std::to_string(VersUtf8(n).size()) +
                  " octets, 200 au plus : les sauvegardes, archives et fichiers temporaires en "
                  "dérivent le leur) : choisissez un nom plus court ; rien n'a été modifié")
        << S(n);
}

// --- Replacing the current base.

TEST_F(AuxSWGestionFichierBase, RemplacerParUneSauvegarde) {
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  // The previous base and its user's file are in the dated folder, dated now.
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire(Anciennes("Base/UTILISATEURS/u.util")), "reglages");
  EXPECT_NEAR(TFile::CreationTime(CheminU(Anciennes("Base.sco"))), Maintenant, 1e-6);
  // The backup was copied under its name without number, then named as a base and loaded.
  EXPECT_EQ(Contenu("courante"), std::vector<std::string>{"Base.kiv"});
  EXPECT_EQ(Lire("courante/Base.kiv"), "sauvegarde");
  EXPECT_EQ(Lire("sauvegarde/Base01.sauv"), "sauvegarde");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.kiv"));
  EXPECT_TRUE(
      Journal->Contient("HIST/0/Demande d'ouverture de la sauvegarde <*|SAUVEGARDE|\\Base.sauv*>"));
  EXPECT_TRUE(Journal->Contient("RlBC/1/Fin de la commande RemplacerBaseCourante <---"));
  EXPECT_TRUE(Journal->Filtrer("RlBC/1/Rollback").empty());
}

TEST_F(AuxSWGestionFichierBase, SansBaseChargeeLeContenuEstConserve) {
  Aux->Chargee.clear();
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  EXPECT_EQ(Contenu("courante"), std::vector<std::string>{"Base.kiv"});
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire(Anciennes("Base/UTILISATEURS/u.util")), "reglages");
  // Again in the same minute: a folder of its own, the first copy untouched.
  Aux->Chargee.clear();
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire("anciennes/" + Date() + " (2)/Base.kiv"), "sauvegarde");
  // What cannot be filed with the old working bases stays aside, named in the journal.
  Aux->Chargee.clear();
  std::filesystem::remove_all(Chemin("anciennes"));
  Ecrire("anciennes", "fichier");
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  EXPECT_EQ(Lire("courante.precedent/Base.kiv"), "sauvegarde");
  EXPECT_TRUE(Journal->Contient(
      "HIST/1/Le contenu précédent du répertoire de la base courante est conservé dans <*" +
      Chemin("courante.precedent") + "*>"));
}

TEST_F(AuxSWGestionFichierBase, ExtractionEchoueeRestaureLaBasePrecedente) {
  Ecrire("archivage/Base.sauv.zip", "zip");
  Aux->ExtractionEchoue = true;
  EXPECT_EQ(Message([&] { Aux->RemplacerBaseCourante(u"", u"|ARCHIVAGE|\\Base.sauv.zip", u""); }),
            "Échec lors du traitement de la commande (archive illisible)");
  EXPECT_EQ(Contenu("courante"), (std::vector<std::string>{"Base", "Base.sco", "Base/UTILISATEURS",
                                                           "Base/UTILISATEURS/u.util"}));
  EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  EXPECT_FALSE(Existe(Anciennes()));
  EXPECT_TRUE(Journal->Contient("RlBC/2/Échec (n°133) lors de la réouverture d'une base"));
}

// A failure at each step undoes every completed step, last first.
TEST_F(AuxSWGestionFichierBase, EchecAChaqueEtapeToutEstDefait) {
  struct Cas {
    TEtape Etape;
    std::vector<std::string> Annulations;  // the undo entries, in order
  };
  const std::string d = "<*" + Chemin(Anciennes()) + "*>";
  const std::string b = "<*" + Chemin(Anciennes("Base.sco")) + "*>";
  const std::string s = "<*" + Chemin("courante/Base.sco") + "*>";
  const std::string f =
      "RlBC/1/Rollback de ActionFermerBaseCourante : ChargerBase(<*|BASECOURANTE|\\Base.sco*>)";
  const std::string r = "RlBC/1/Rollback de ActionCreerRepertoire : suppression " + d;
  const std::string m = "RlBC/1/Rollback de ActionDeplacerBase : deplacer " + b + " vers " + s;
  const std::string t = "RlBC/1/Rollback de ActionModifierDateCreation";
  const std::string p =
      "RlBC/1/Rollback de ActionMiseEnPlaceBaseDeRemplacement : suppression de <*" +
      Chemin("courante") + "*>";
  const std::string c = "RlBC/1/Rollback de ActionMettreRepertoireDeCote : retour de <*" +
                        Chemin("courante.precedent") + "*> vers <*" + Chemin("courante") + "*>";
  const TDateTime LDateInitiale = TFile::CreationTime(CheminU("courante/Base.sco"));
  for (const Cas& c : std::vector<Cas>{{TEtape::Fermeture, {}},
                                       {TEtape::FermetureInterrompue, {f}},
                                       {TEtape::Repertoire, {f}},
                                       {TEtape::Deplacement, {r, f}},
                                       {TEtape::DateCreation, {m, r, f}},
                                       {TEtape::MiseDeCote, {t, m, r, f}},
                                       {TEtape::MiseEnPlace, {p, c, t, m, r, f}},
                                       {TEtape::Chargement, {p, c, t, m, r, f}}}) {
    SCOPED_TRACE(static_cast<int>(c.Etape));
    Journal->Evenements.clear();
    Aux->Echec = c.Etape;
    const std::string LMessage =
        Message([&] { Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u""); });
    EXPECT_EQ(LMessage.rfind("Échec lors du traitement de la commande (", 0), 0u) << LMessage;
    EXPECT_EQ(Journal->Filtrer("RlBC/1/Rollback"), c.Annulations);
    // Back as before: the previous base loaded in its folder, with its date, nothing left aside.
    Aux->Echec = TEtape::Aucune;
    EXPECT_EQ(Contenu("courante"),
              (std::vector<std::string>{"Base", "Base.sco", "Base/UTILISATEURS",
                                        "Base/UTILISATEURS/u.util"}));
    EXPECT_EQ(Lire("courante/Base/UTILISATEURS/u.util"), "reglages");
    EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
    EXPECT_TRUE(Contenu("anciennes").empty());
    EXPECT_FALSE(Existe("courante.precedent"));
    EXPECT_EQ(TFile::CreationTime(CheminU("courante/Base.sco")).Valeur, LDateInitiale.Valeur);
    EXPECT_TRUE(Journal->Contient("RlBC/1/Fin du rollback (commande RemplacerBaseCourante) <--"));
    EXPECT_EQ(Journal->Filtrer("HIST/1/Échec de la commande").size(), 1u);
  }
}

TEST_F(AuxSWGestionFichierBase, EchecDeLAnnulation) {
  Aux->Echec = TEtape::Retour;
  Aux->ExtractionEchoue = true;
  Ecrire("archivage/B.zip", "zip");
  EXPECT_EQ(Message([&] { Aux->RemplacerBaseCourante(u"", u"|ARCHIVAGE|\\B.zip", u""); }),
            "Échec lors du traitement de la commande\r\nIl est préférable d'actualiser la console "
            "par la touche (F5)");
  // The other undo steps ran all the same; the moved base is kept aside, not lost.
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Journal->Evenements.back(),
            "RlBC/1/Fin du rollback (commande RemplacerBaseCourante) <--");
}

// The current-base folder also holds the base's previous generation and
// its backups. A replacement refused before anything is touched, or failing
// at any later step, leaves the whole folder as it was.
TEST_F(AuxSWGestionFichierBase, UnRemplacementRateGardeLeRepertoireEntier) {
  Ecrire("courante/Base.bak", "generation");
  Ecrire("courante/Sauvegardes/Base01.sauv", "interne");
  Ecrire("sauvegarde/Casse01.sauv", "illisible");
  Ecrire("archivage/B.sauv.zip", "zip");
  const std::vector<std::string> LAvant = Contenu("courante");
  struct Cas {
    const char* Nom;
    const char16_t* Source;
    TEtape Etape;
    bool SimulationEchoue;
    bool ExtractionEchoue;
    const char* Cause;  // inside "Échec lors du traitement de la commande (...)"
    bool Refuse;        // before the folder is touched
  };
  for (const Cas& c : std::vector<Cas>{
           {"illisible", u"|SAUVEGARDE|\\Casse01.sauv", TEtape::Aucune, false, false,
            "pas une base", true},
           {"simulation", u"|ARCHIVAGE|\\B.sauv.zip", TEtape::Aucune, true, false, "entrée refusée",
            true},
           {"absente", u"|SAUVEGARDE|\\Absente01.sauv", TEtape::Aucune, false, false,
            "Le fichier [<*|SAUVEGARDE|\\Absente01.sauv*>] est inexistant. Impossible de charger "
            "la base.",
            true},
           {"extraction", u"|ARCHIVAGE|\\B.sauv.zip", TEtape::Aucune, false, true,
            "archive illisible", false},
           {"chargement", u"|SAUVEGARDE|\\Base01.sauv", TEtape::Chargement, false, false,
            "Echec ouverture base", false}}) {
    SCOPED_TRACE(c.Nom);
    Journal->Evenements.clear();
    Aux->Echec = c.Etape;
    Aux->SimulationEchoue = c.SimulationEchoue;
    Aux->ExtractionEchoue = c.ExtractionEchoue;
    EXPECT_EQ(Message([&] { Aux->RemplacerBaseCourante(u"", c.Source, u""); }),
              std::string("Échec lors du traitement de la commande (") + c.Cause + ")");
    EXPECT_EQ(Contenu("courante"), LAvant);
    EXPECT_EQ(Lire("courante/Base.bak"), "generation");
    EXPECT_EQ(Lire("courante/Sauvegardes/Base01.sauv"), "interne");
    EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
    EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
    EXPECT_FALSE(Existe("courante.precedent"));
    EXPECT_TRUE(Contenu("anciennes").empty());
    EXPECT_EQ(Journal->Filtrer("RlBC/1/Rollback").empty(), c.Refuse);
    if (c.Refuse) {
      EXPECT_TRUE(Journal->Contient("HIST/2/Le remplacement de la base courante par <*" +
                                    S(c.Source) + "*> est refusé : " + c.Cause));
    }
  }
}

// A replacement that succeeds files the rest of the folder beside the base
// it moved out; a backup kept in the folder itself can be the replacement.
TEST_F(AuxSWGestionFichierBase, UnRemplacementReussiRangeLeRepertoireAvecLAncienneBase) {
  Ecrire("courante/Base.bak", "generation");
  Ecrire("courante/Sauvegardes/Base01.sauv", "interne");
  Gestionnaire->DefinirRepertoire(u"INTERNE", u"CATINTERNE", CheminU("courante/Sauvegardes"), true);
  Aux->RemplacerBaseCourante(u"", u"|INTERNE|\\Base01.sauv", u"");
  EXPECT_EQ(Contenu("courante"), std::vector<std::string>{"Base.kiv"});
  EXPECT_EQ(Lire("courante/Base.kiv"), "interne");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.kiv"));
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire(Anciennes("Base/UTILISATEURS/u.util")), "reglages");
  EXPECT_EQ(Lire(Anciennes("Base.bak")), "generation");
  EXPECT_EQ(Lire(Anciennes("Sauvegardes/Base01.sauv")), "interne");
  EXPECT_FALSE(Existe("courante.precedent"));
}

// The undo that cannot bring the folder back says so, and keeps it whole aside.
TEST_F(AuxSWGestionFichierBase, UnRetablissementRateEstSignale) {
  Ecrire("courante/Base.bak", "generation");
  Ecrire("archivage/B.sauv.zip", "zip");
  Aux->Echec = TEtape::Retablissement;
  Aux->ExtractionEchoue = true;
  EXPECT_EQ(Message([&] { Aux->RemplacerBaseCourante(u"", u"|ARCHIVAGE|\\B.sauv.zip", u""); }),
            "Échec lors du traitement de la commande\r\nIl est préférable d'actualiser la console "
            "par la touche (F5)");
  EXPECT_EQ(Lire("courante.precedent/Base.bak"), "generation");
  EXPECT_TRUE(Journal->Contient(
      "HIST/2/Échec de la commande (archive illisible) : le rétablissement de la base précédente "
      "a échoué (rétablissement refusé)"));
  EXPECT_TRUE(Journal->Filtrer("HIST/1/Échec de la commande").empty());
  // The other steps were undone all the same: the previous base is served again.
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
}

TEST_F(AuxSWGestionFichierBase, DeuxRemplacementsDansLaMemeMinute) {
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  // A second base of the same name (the loaded one, renamed for the test) goes aside in the same
  // minute.
  fs::rename(Chemin("courante/Base.kiv"), Chemin("courante/Base.sco"));
  Ecrire("courante/Base.sco", "deuxieme");
  Aux->Chargee = CheminU("courante/Base.sco");
  Aux->Echec = TEtape::Chargement;
  Message([&] { Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u""); });
  // The first one's files stay, overwritten by nothing; the second came back.
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire(Anciennes("Base/UTILISATEURS/u.util")), "reglages");
  EXPECT_FALSE(Existe(Anciennes("Base_2.sco")));
  EXPECT_EQ(Lire("courante/Base.sco"), "deuxieme");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  // Without failure, the second one takes a numbered name beside the first.
  Aux->Echec = TEtape::Aucune;
  Aux->RemplacerBaseCourante(u"", u"|SAUVEGARDE|\\Base01.sauv", u"");
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_EQ(Lire(Anciennes("Base_2.sco")), "deuxieme");
}

TEST_F(AuxSWGestionFichierBase, RienNeChangeQuandLeServeurEstActifOuLaCibleRefusee) {
  struct Cas {
    const char16_t* Cible;
    bool Actif;
    const char* Message;  // its beginning
  };
  Ecrire("sauvegarde/Base.kiv", "kiv");
  const std::string e = "Échec lors du traitement de la commande (";
  for (const Cas& c : std::vector<Cas>{
           {u"|SAUVEGARDE|\\Base01.sauv", true, "Échec (n°139) lors de la réouverture d'une base)"},
           {u"|SAUVEGARDE|\\Base.kiv", false,
            "Suppression impossible : Le nom de fichier n'est pas celui d'une base malvero)"},
           {u"|SAUVEGARDE|\\..\\courante\\Base.sco", false,
            "Le nom \"../courante/Base.sco\" est refusé"},
           {u"/tmp/Base.sco", false, "Chemin refusé (/tmp/Base.sco)"}}) {
    Serveur->Actif = c.Actif;
    const std::string LMessage = Message([&] { Aux->RemplacerBaseCourante(u"", c.Cible, u""); });
    EXPECT_EQ(LMessage.rfind(e + c.Message, 0), 0u) << LMessage;
    EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
    EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
    EXPECT_TRUE(Contenu("anciennes").empty());
  }
  // A new base does nothing either while the server is active.
  Serveur->Actif = true;
  Aux->NouvelleBase(u"Neuve.sco", false);
  EXPECT_FALSE(Existe("courante/Neuve.sco"));
  TPileActions p;
  EXPECT_FALSE(Aux->ViderRepertoireBaseCourante(p));
  EXPECT_TRUE(p.EstVide());
}

// --- A new base.

TEST_F(AuxSWGestionFichierBase, NouvelleBase) {
  Aux->NouvelleBase(u"Neuve.sco", false);
  EXPECT_EQ(Lire("courante/Neuve.sco"), "nouvelle");
  EXPECT_EQ(Lire(Anciennes("Base.sco")), "ancienne");
  EXPECT_TRUE(
      Journal->Contient("HIST/0/Création de la base <*" + Chemin("courante/Neuve.sco") + "*>"));
  // An existing file is not overwritten without the force.
  Ecrire("courante/Neuve.sco", "existante");
  EXPECT_THROW(Aux->NouvelleBase(u"Neuve.sco", false), REFichierDejaExistant);
  EXPECT_EQ(Lire("courante/Neuve.sco"), "existante");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Neuve.sco"));
  // With the force, the loaded base of that name goes aside first, then the new one is created.
  Aux->NouvelleBase(u"Neuve.sco", true);
  EXPECT_EQ(Lire("courante/Neuve.sco"), "nouvelle");
  EXPECT_EQ(Lire(Anciennes("Neuve.sco")), "existante");
  // A failed creation brings the previous base back.
  Aux->Echec = TEtape::Creation;
  EXPECT_EQ(Message([&] { Aux->NouvelleBase(u"Ratee.sco", false); }), "création interrompue");
  EXPECT_FALSE(Existe("courante/Ratee.sco"));
  EXPECT_EQ(Lire("courante/Neuve.sco"), "nouvelle");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Neuve.sco"));
  EXPECT_TRUE(Journal->Contient("TRACE/2/Échec lors de la création de la base <*" +
                                Chemin("courante/Ratee.sco") + "*> (création interrompue)"));
  // So does a base that could not be moved aside.
  Aux->Echec = TEtape::Deplacement;
  EXPECT_EQ(Message([&] { Aux->NouvelleBase(u"Ratee.sco", false); }),
            "Échec (n°139) lors de la réouverture d'une base");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Neuve.sco"));
  Aux->Echec = TEtape::Aucune;
  // A name that would leave the folder is refused before the base is moved.
  for (const char16_t* n : {u"../Neuve.sco", u"/tmp/Neuve.sco", u"a/Neuve.sco", u""})
    EXPECT_THROW(Aux->NouvelleBase(n, true), ECheminRefuse) << S(n);
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Neuve.sco"));
  // The backups of the folder come back with it, and go with the base it replaces.
  Ecrire("courante/Sauvegardes/Neuve01.sauv", "sauvegarde");
  Aux->Echec = TEtape::Creation;
  Message([&] { Aux->NouvelleBase(u"Ratee.sco", false); });
  EXPECT_EQ(Lire("courante/Sauvegardes/Neuve01.sauv"), "sauvegarde");
  Aux->Echec = TEtape::Aucune;
  Aux->NouvelleBase(u"Autre.sco", false);
  EXPECT_EQ(Contenu("courante"), std::vector<std::string>{"Autre.sco"});
  EXPECT_EQ(Lire(Anciennes("Neuve_2.sco")), "nouvelle");
  EXPECT_EQ(Lire(Anciennes("Sauvegardes/Neuve01.sauv")), "sauvegarde");
}

// --- A base that cannot be loaded.

TEST_F(AuxSWGestionFichierBase, GererErreurBaseCourante) {
  Serveur->Actif = true;
  Aux->GererErreurBaseCourante(u"lecture impossible");
  EXPECT_FALSE(Serveur->Actif);
  EXPECT_TRUE(Aux->Chargee.empty());
  EXPECT_TRUE(Contenu("courante").empty());
  EXPECT_EQ(Lire("donnees/GestionErreurs/" + Date() + "/Base.sco"), "ancienne");
  EXPECT_EQ(Lire("donnees/GestionErreurs/" + Date() + "/Base/UTILISATEURS/u.util"), "reglages");
  EXPECT_TRUE(
      Journal->Contient("HIST/2/La base de données n'a pas pu être chargée (lecture impossible)"));
  // A second failure in the same minute keeps the first copy and makes its own.
  Ecrire("courante/Autre.sco", "autre");
  Aux->GererErreurBaseCourante(u"encore");
  EXPECT_EQ(Lire("donnees/GestionErreurs/" + Date() + "/Base.sco"), "ancienne");
  EXPECT_EQ(Lire("donnees/GestionErreurs/" + Date() + " (2)/Autre.sco"), "autre");
}

TEST_F(AuxSWGestionFichierBase, GererErreurBaseCouranteGardeCeQuiNAPasEteCopie) {
  // The copy cannot be made (its folder is a file): nothing is deleted.
  Ecrire("donnees/GestionErreurs", "fichier");
  EXPECT_EQ(Message([&] { Aux->GererErreurBaseCourante(u"x"); }),
            "La console d'hébergement rencontre un problème, veuillez contacter notre service "
            "d'assistance.");
  EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
  EXPECT_EQ(Lire("courante/Base/UTILISATEURS/u.util"), "reglages");
}

// --- An uploaded base.

// Every kind the console offers is stored after the check its replacement
// of the current base will make; bare names only.
TEST_F(AuxSWGestionFichierBase, DeposerBaseTelechargee) {
  UString LRelatif;
  for (auto [n, c] : {std::pair{u"Base.hsco", std::string("PK\x03\x04hb")},
                      std::pair{u"Base.sco", std::string("base")},
                      std::pair{u"Base01.sauv", std::string("sauvegarde")},
                      std::pair{u"Base.sco.zip", std::string("PK\x03\x04zip")}}) {
    SCOPED_TRACE(S(n));
    TMemoryStream LFlux(std::vector<uint8_t>(c.begin(), c.end()));
    Aux->DeposerBaseTelechargee(n, LFlux, LRelatif);
    EXPECT_EQ(S(LRelatif), "|TELECHARGEMENT|\\" + Date() + "\\" + S(n));
    EXPECT_EQ(Lire("telechargement/" + Date() + "/" + S(n)), c);
    EXPECT_NEAR(TFile::CreationTime(CheminU("telechargement/" + Date() + "/" + S(n))), Maintenant,
                1e-6);
  }
  // The same name in the same minute keeps the first file.
  TMemoryStream LAutre(std::vector<uint8_t>{'b', '2'});
  Aux->DeposerBaseTelechargee(u"Base.sco", LAutre, LRelatif);
  EXPECT_EQ(S(LRelatif), "|TELECHARGEMENT|\\" + Date() + "\\Base_2.sco");
  EXPECT_EQ(Lire("telechargement/" + Date() + "/Base.sco"), "base");
  TMemoryStream LFlux(std::vector<uint8_t>{'P', 'K', 3, 4});
  for (const char16_t* n : {u"../Base.hsco", u"/tmp/Base.hsco", u"x/Base.hsco"}) {
    EXPECT_EQ(Message([&] { Aux->DeposerBaseTelechargee(n, LFlux, LRelatif); })
                  .rfind("Échec lors du téléchargement de la base " + S(n) +
                             " sur la console d'hébergement (",
                         0),
              0u);
  }
  EXPECT_FALSE(Existe("Base.hsco"));
}

// A file that is not what its name says: the user reads what was expected
// and what came; the library's text goes to the journal only, in the one
// entry of the refusal; nothing stays among the uploads.
TEST_F(AuxSWGestionFichierBase, UnDepotRefuseDitCeQuiEtaitAttendu) {
  struct TCas {
    const char16_t* Nom;
    std::string Contenu;
    const char* Attendu;
    const char* Detail;
  };
  const std::string KZip("PK\x03\x04", 4);
  const std::vector<TCas> LCas = {
      {u"Tessaron.kiv", "base", "n'est pas d'un genre accepté (.kiv reçu) : une base (.sco, .qrv)",
       ""},
      {u"Base", "base", "n'est pas d'un genre accepté (sans extension reçu)", ""},
      {u"a.hsco", "hb",
       "n'est pas une base hébergée (zip) : son contenu n'est pas au format zip (2 octets reçus)",
       ""},
      {u"a.zip", "base",
       "n'est pas une archive (zip) : son contenu n'est pas au format zip (4 octets reçus)", ""},
      {u"a.sco", KZip + "x",
       "n'est pas une base : il contient une archive zip (extension .zip attendue)", ""},
      {u"a.sco", "illisible",
       "n'est pas une base : son contenu ne se lit pas comme une base (9 octets reçus)",
       "pas une base"},
      {u"a.sauv", "", "n'est pas une sauvegarde : il est vide", ""},
      {u"a.hsco", std::string("PK\x05\x06", 4),
       "n'est pas une base hébergée (zip) : l'archive ne contient pas de base lisible",
       "Le contenu du fichier est corrompu"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(S(c.Nom) + " " + c.Attendu);
    // The library's texts here read "pas une base" or begin with "Le contenu".
    Journal->Evenements.clear();
    TMemoryStream LFlux(std::vector<uint8_t>(c.Contenu.begin(), c.Contenu.end()));
    UString LRelatif;
    const std::string LMessage =
        Message([&] { Aux->DeposerBaseTelechargee(c.Nom, LFlux, LRelatif); });
    const std::string LDebut = "Échec lors du téléchargement de la base " + S(c.Nom) +
                               " sur la console d'hébergement (Le fichier " + S(c.Nom) + " " +
                               c.Attendu;
    EXPECT_EQ(LMessage.rfind(LDebut, 0), 0u) << LMessage;
    if (*c.Detail) {
      EXPECT_EQ(LMessage.find(std::string(" ; ") + c.Detail), std::string::npos) << LMessage;
      EXPECT_EQ(LMessage.find(std::string("(") + c.Detail), std::string::npos) << LMessage;
    }
    const std::vector<std::string> LRefus = Journal->Filtrer("HIST/2/" + LDebut);
    ASSERT_EQ(LRefus.size(), 1u);
    if (*c.Detail) {
      EXPECT_NE(LRefus[0].find(std::string(" ; ") + c.Detail), std::string::npos) << LRefus[0];
    }
    EXPECT_EQ(Journal->Evenements.size(), 1u);
    EXPECT_TRUE(Contenu("telechargement").empty());
  }
  // An archive whose extraction would fail.
  Aux->SimulationEchoue = true;
  TMemoryStream LFlux(std::vector<uint8_t>{'P', 'K', 3, 4});
  UString LRelatif;
  EXPECT_NE(Message([&] {
              Aux->DeposerBaseTelechargee(u"b.sco.zip", LFlux, LRelatif);
            }).find("n'est pas une archive (zip) : l'archive ne contient pas de base lisible)"),
            std::string::npos);
  EXPECT_TRUE(Contenu("telechargement").empty());
}

// --- The catalogue.

TEST_F(AuxSWGestionFichierBase, SupprimerSauvegardesSelonLeurAge) {
  struct Cas {
    double Age;
    bool Supprimee;
  };
  for (const Cas& c : std::vector<Cas>{{10, false}, {15.5, false}, {16, true}}) {
    Ecrire("sauvegarde/Base01.sauv", "s");
    TFile::ModifierDateDeCreationDuFichier(CheminU("sauvegarde/Base01.sauv"), Maintenant - c.Age);
    const std::string LMessage = Message([&] { Aux->SupprimerBase(u"|SAUVEGARDE|\\Base01.sauv"); });
    EXPECT_EQ(Existe("sauvegarde/Base01.sauv"), !c.Supprimee) << c.Age;
    EXPECT_EQ(LMessage,
              c.Supprimee
                  ? "(pas d'exception)"
                  : "Suppression de la base <*|SAUVEGARDE|\\Base.sauv*> impossible (Les "
                    "sauvegardes et archives des 15 derniers jours ne sont pas supprimables.)");
  }
  // The folder of the backups is kept, even empty.
  EXPECT_TRUE(Existe("sauvegarde"));
}

TEST_F(AuxSWGestionFichierBase, SupprimerUneAncienneBase) {
  Ecrire("anciennes/01_12_2026 09_00/Vieille.sco", "v");
  Ecrire("anciennes/01_12_2026 09_00/Vieille/UTILISATEURS/u.util", "u");
  Aux->SupprimerBase(u"|ANCIENNESBASESDETRAVAIL|\\01_12_2026 09_00\\Vieille.sco");
  // The emptied sub-folder goes, the folder of the old bases stays.
  EXPECT_FALSE(Existe("anciennes/01_12_2026 09_00"));
  EXPECT_TRUE(Existe("anciennes"));
  EXPECT_TRUE(
      Journal->Contient("HIST/0/Suppression de la base <*|ANCIENNESBASESDETRAVAIL|\\01_12_2026 "
                        "09_00\\Vieille.sco*>"));
  // A base directly in the current-base folder: the folder stays.
  Ecrire("courante/Autre.sco", "a");
  Aux->SupprimerBase(u"|BASECOURANTE|\\Autre.sco");
  EXPECT_FALSE(Existe("courante/Autre.sco"));
  EXPECT_TRUE(Existe("courante"));
  // The loaded base, a ".kiv", a missing file: refused, nothing deleted.
  Ecrire("courante/Autre.kiv", "k");
  for (const char16_t* r :
       {u"|BASECOURANTE|\\Base.sco", u"|BASECOURANTE|\\Autre.kiv", u"|BASECOURANTE|\\Absente.sco",
        u"|BASECOURANTE|\\..\\sauvegarde\\Base01.sauv"})
    EXPECT_EQ(Message([&] { Aux->SupprimerBase(r); }).rfind("Suppression de la base", 0), 0u)
        << S(r);
  EXPECT_TRUE(Existe("courante/Base.sco"));
  EXPECT_TRUE(Existe("courante/Autre.kiv"));
  EXPECT_TRUE(Existe("sauvegarde/Base01.sauv"));
}

TEST_F(AuxSWGestionFichierBase, RenommerLaBaseCourante) {
  Aux->Renommer(u"|BASECOURANTE|\\Base.sco", u"Nouveau.sco");
  EXPECT_EQ(Lire("courante/Nouveau.sco"), "ancienne");
  EXPECT_EQ(Lire("courante/Nouveau/UTILISATEURS/u.util"), "reglages");
  EXPECT_FALSE(Existe("courante/Base.sco"));
  EXPECT_FALSE(Existe("courante/Base"));
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Nouveau.sco"));
  EXPECT_TRUE(Journal->Contient("HIST/0/Modification du nom de la base <*" +
                                Chemin("courante/Base.sco") + "*> en <*" +
                                Chemin("courante/Nouveau.sco") + "*>"));
}

TEST_F(AuxSWGestionFichierBase, RenommerRefuseOuEchoue) {
  // The data server is active.
  Serveur->Actif = true;
  EXPECT_EQ(Message([&] { Aux->Renommer(u"|BASECOURANTE|\\Base.sco", u"N.sco"); }),
            "Échec (n°124) lors de la modification du nom de la base");
  Serveur->Actif = false;
  // Names that would leave the folder, a name already taken: refused with the base still loaded.
  Ecrire("courante/Prise.sco", "p");
  for (const char16_t* n : {u"../N.sco", u"/tmp/N.sco", u"a/N.sco", u"Prise.sco"})
    EXPECT_ANY_THROW(Aux->Renommer(u"|BASECOURANTE|\\Base.sco", n)) << S(n);
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  // A name no folder can hold is refused before the base is closed.
  const size_t LOuvertures = Aux->Ouvertures.size();
  EXPECT_EQ(Message([&] { Aux->Renommer(u"|BASECOURANTE|\\Base.sco", UString(300, u'n')); }),
            "Nom de fichier trop long (300 octets, 200 au plus : les sauvegardes, archives et "
            "fichiers temporaires en dérivent le leur) : choisissez un nom plus court ; rien "
            "n'a été modifié");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  EXPECT_EQ(Aux->Ouvertures.size(), LOuvertures) << "neither closed nor reloaded";
  EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
  // A base another process holds: said in words, reloaded under its name.
  {
    essai::TDetenteur LDetenteur(CheminU("courante/Base.sco"), GOF_LectureSeule);
    ASSERT_TRUE(LDetenteur.Ouvert());
    EXPECT_EQ(Message([&] { Aux->Renommer(u"|BASECOURANTE|\\Base.sco", u"N.sco"); }),
              "La base Base.sco est ouverte par un autre programme : fermez-la dans ce "
              "programme, puis renommez-la ; rien n'a été modifié");
  }
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  EXPECT_EQ(Lire("courante/Base.sco"), "ancienne");
  EXPECT_FALSE(Existe("courante/N.sco"));
  // The server's own ".kiv" base renames as a base, keeping its extension
  // when the new name has none; elsewhere a ".kiv" is of no kind.
  Ecrire("courante/Base.kiv", "kiv");
  Aux->Chargee = CheminU("courante/Base.kiv");
  Aux->Renommer(u"|BASECOURANTE|\\Base.kiv", u"Lycee");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Lycee.kiv"));
  EXPECT_EQ(Lire("courante/Lycee.kiv"), "kiv");
  EXPECT_FALSE(Existe("courante/Base.kiv"));
  Ecrire("sauvegarde/Autre.kiv", "kiv");
  EXPECT_EQ(Message([&] { Aux->Renommer(u"|SAUVEGARDE|\\Autre.kiv", u"N.kiv"); }),
            "Suppression impossible : Le nom de fichier n'est pas celui d'une base malvero");
  EXPECT_TRUE(Existe("sauvegarde/Autre.kiv"));
  // Renaming a backup changes nothing and journals success.
  Journal->Evenements.clear();
  Aux->Renommer(u"|SAUVEGARDE|\\Base01.sauv", u"Autre01.sauv");
  EXPECT_TRUE(Existe("sauvegarde/Base01.sauv"));
  EXPECT_FALSE(Existe("sauvegarde/Autre01.sauv"));
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_EQ(Journal->Evenements[0].rfind("HIST/0/Modification du nom de la base", 0), 0u);
}

// A file that cannot be read leaves the school served: the opening closed
// the base in service first, and it is opened again, journalled.
TEST_F(AuxSWGestionFichierBase, OuvertureRateeRemetLaBaseEnService) {
  Aux->FermeAvantLecture = true;
  EXPECT_EQ(Message([&] { Aux->ChargerBase(u"|SAUVEGARDE|\\Absente.sco"); }),
            "Echec ouverture base");
  EXPECT_EQ(S(Aux->Chargee), Chemin("courante/Base.sco"));
  EXPECT_TRUE(Journal->Contient("HIST/1/La base <*" + Chemin("courante/Base.sco") +
                                "*> est remise en service"));
  // Nothing to go back to when none was in service.
  Aux->Chargee.clear();
  Aux->Ouvertures.clear();
  EXPECT_EQ(Message([&] { Aux->ChargerBase(u"|SAUVEGARDE|\\Absente.sco"); }),
            "Echec ouverture base");
  EXPECT_EQ(Aux->Ouvertures.size(), 1u);
}

TEST_F(AuxSWGestionFichierBase, OuvertureCopieRepertoires) {
  EXPECT_EQ(Message([&] { Aux->ChargerBase(u"|SAUVEGARDE|\\Absente.sco"); }),
            "Echec ouverture base");
  EXPECT_TRUE(Journal->Contient("TRACE/2/Échec lors de l'ouverture de la base <*" +
                                Chemin("sauvegarde/Absente.sco") + "*>"));
  Aux->Chargee.clear();
  EXPECT_EQ(Message([&] { Aux->EcrireCopieBase(); }), "Base non chargée");
  EXPECT_EQ(S(Aux->GetCarteIdentiteBase(u"|SAUVEGARDE|\\Base01.sauv")),
            "carte " + Chemin("sauvegarde/Base01.sauv"));
  // Declaring a folder: it must exist; a code must not break the relative paths.
  EXPECT_EQ(Message([&] { Aux->GererRepertoire(u"AUTRE", u"CAT", CheminU("absent")); }),
            "Répertoire inexistant");
  EXPECT_THROW(Aux->GererRepertoire(u"A|B", u"CAT", CheminU("sauvegarde")), ECheminRefuse);
  // Below the data root only, its links resolved.
  fs::create_directories(Chemin("autre"));
  fs::create_directories(Chemin("donnees/autre"));
  fs::create_symlink(Chemin("autre"), Chemin("donnees/sortie"));
  fs::create_symlink(Chemin("donnees/autre"), Chemin("donnees/lien"));
  for (const char* LHors : {"autre", "donnees/sortie", "donnees/../autre"}) {
    SCOPED_TRACE(LHors);
    EXPECT_EQ(Message([&] { Aux->GererRepertoire(u"AUTRE", u"CAT", CheminU(LHors)); }),
              "Répertoire hors de la racine des données : " + Chemin(LHors));
  }
  EXPECT_THROW(Aux->Chemins().Absolu(u"|AUTRE|\\x.sco"), ECheminRefuse);
  Aux->GererRepertoire(u"AUTRE", u"CAT", CheminU("donnees/lien"));
  EXPECT_EQ(S(Aux->Chemins().Absolu(u"|AUTRE|\\x.sco")), Chemin("donnees/autre/x.sco"));
  Aux->GererRepertoire(u"AUTRE", u"CAT", CheminU("donnees/autre"));
  EXPECT_EQ(S(Aux->Chemins().Absolu(u"|AUTRE|\\x.sco")), Chemin("donnees/autre/x.sco"));
  Aux->SupprimerRepertoire(u"AUTRE");
  EXPECT_THROW(Aux->Chemins().Absolu(u"|AUTRE|\\x.sco"), ECheminRefuse);
  EXPECT_TRUE(Aux->EstRepertoireReserve(CheminU("courante")));
  EXPECT_TRUE(Aux->EstRepertoireReserve(CheminU("anciennes/")));
  EXPECT_FALSE(Aux->EstRepertoireReserve(CheminU("anciennes/x")));
}

// --- The port type.

// The failures of the base-file administration as the port type's faults.
TEST(SWGestionFichierBase, ConvertitLesFautes) {
  struct Cas {
    std::function<void()> Lever;
    const char* Classe;
    const char* Message;
    const char* Code;
    double Date;
  };
  for (const Cas& c : std::vector<Cas>{
           {[] { throw TExceptionPreparationAnneeSuivanteSurBaseVide(); },
            "REPreparationASSurBaseVide", "Préparation année suivante sur base vide", "1001", 0},
           {[] { throw TExceptionFichierExistant(u"", 46000.5); }, "REFichierDejaExistantAvecDate",
            "Fichier déjà existant", "1000", 46000.5},
           {[] { throw TExceptionBasePublieeNonChargee(u"Aucune base chargée", u"1001"); },
            "TExceptionBasePublieeNonChargee", "Aucune base chargée", "1001", 0},
           {[] { throw EListError(u"autre"); }, "EListError", "autre", "", 0}}) {
    TFauteSWGestionFichierBase f;
    try {
      c.Lever();
    } catch (...) {
      f = FauteDeExceptionCourante();
    }
    EXPECT_EQ(S(f.Classe), c.Classe);
    EXPECT_EQ(S(f.Message), c.Message);
    EXPECT_EQ(S(f.Code), c.Code);
    EXPECT_EQ(f.AvecDateFichier, c.Date != 0);
    EXPECT_EQ(f.DateFichier.Valeur, c.Date);
  }
}

}  // namespace
}  // namespace tessaron
