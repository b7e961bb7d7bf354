// Archiving and backup sets, server and single-user, under a fixed clock:
// the checks of all sets, the defaults and the next archive date, the
// default folders with and without directory manager, the completion of
// empty and foreign folders (created 0770, never created from a foreign
// name, failures journaled) and the option set's Cardinal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_archivage_test {

using namespace harnais_parametres;

// Midnight of the reference day. TDateTime values count in days, so expected dates below are this
// value plus an offset, where 1 is a full day.
const TDateTime CJourArchivage = EncoderDate(2025, 3, 10);

// Turns an hour of the reference day into a date: 9 gives 9 / 24 = 0.375 day after midnight.
TDateTime AHeureArchivage(double AHeures) {
  return CJourArchivage.Valeur + AHeures / 24.0;
}

// A directory manager holding folders by code, registered for its lifetime.
class TGestionnaireRepertoireEssai : public TObjetInterfacable,
                                     public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TGestionnaireRepertoireEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  TGestionnaireRepertoireEssai() : TObjetInterfacable(true) {}
  // Open to the tests, which replace the whole map between two calls to change what the set under
  // test finds.
  std::map<UString, UString> Repertoires;
  void DefinirRepertoire(const UString& ACode, const UString&, const UString& AChemin,
                         bool) override {
    Repertoires[ACode] = AChemin;
  }
  void SupprimerRepertoire(const UString& ACode) override { Repertoires.erase(ACode); }
  // An unknown code clears AChemin instead of leaving it as it was. The default-folder test relies
  // on this to play a manager that has no folder for the set's key.
  void GetRepertoire(const UString& ACode, UString& AChemin) override {
    const auto i = Repertoires.find(ACode);
    AChemin = i == Repertoires.end() ? UString() : i->second;
  }
  void GetCodeCategorie(const UString&, UString& ATexte) override { ATexte.clear(); }
  void ExtraireCode(const UString&, UString& ACode) override { ACode.clear(); }
  // Texts pass through unchanged in both directions, so no path seen by a test has been rewritten
  // by the manager.
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override {
    AResultat = ATexte;
  }
  void ListerBases(const std::vector<UString>&, UString& AXml) override { AXml.clear(); }
  void ChargerRepertoires() override {}
};

// A stored block whose base file lies at a given path.
class TPersistanceCheminEssai : public TPersistanceHarnais {
 public:
  TS_CLASSE(TPersistanceCheminEssai, TPersistanceHarnais)
  UString Chemin;
  // The default folder is derived from this path: "base/Ecole.kiv" leads to "base/Archives" for
  // the server archives. An empty path stands for the absence of a base file.
  UString CheminBase() override { return Chemin; }
};

// One of the four sets, seen through what the tests ask of all of them.
struct TGenreJeu {
  const char* Nom;
  std::function<IPtr<TParametresDecrits>()> Creer;  // values not initialised
  // The code under which the set looks up its folder in the directory manager.
  const char16_t* Cle;
  // Last component of the default path, added both to the base file's folder and to the manager's
  // folder.
  const char16_t* SousRepertoire;
  // Number of the folder parameter, which lets the tests read and change it through the generic
  // interface without knowing the concrete class.
  int32_t NoRepertoire;
  size_t LongueurCorpsVide;  // the body with an empty folder
  // Gives false when the default folder could not be created, and true when the folder was kept or
  // replaced successfully.
  std::function<bool(TParametresDecrits&)> Completer;
  std::function<UString(TParametresDecrits&)> RepertoireParDefaut;
};

// T is the concrete set, while the number, the key and the calls come from the base shared by the
// server and single-user versions. Only the trace name and the subfolder differ between the two.
template <class T>
TGenreJeu GenreArchivage(const char* ANom, const char16_t* ASous) {
  return {ANom,
          [] { return IPtr<TParametresDecrits>(Nouveau<T>(true)); },
          u"ARCHIVAGE",
          ASous,
          TParametresCPArchivage::NoRepertoireArchivage,
          32,
          [](TParametresDecrits& j) {
            // The cast is unchecked: an entry's functions must be given a set made by the same
            // entry's Creer, as an archiving function applied to a backup set would be undefined
            // behaviour.
            return static_cast<TParametresCPArchivage&>(j).CompleterRepertoireArchivage();
          },
          [](TParametresDecrits& j) {
            return static_cast<TParametresCPArchivage&>(j).RepertoireParDefaut();
          }};
}

// Same construction for the backup sets, with their own key, folder number and empty-body length.
template <class T>
TGenreJeu GenreSauvegarde(const char* ANom, const char16_t* ASous) {
  return {ANom,
          [] { return IPtr<TParametresDecrits>(Nouveau<T>(true)); },
          u"SAUVEGARDE",
          ASous,
          TParametresCPSauvegarde::NoRepertoireSauvegarde,
          21,
          [](TParametresDecrits& j) {
            return static_cast<TParametresCPSauvegarde&>(j).CompleterRepertoireSauvegarde();
          },
          [](TParametresDecrits& j) {
            return static_cast<TParametresCPSauvegarde&>(j).RepertoireParDefaut();
          }};
}

// Built once on the first call. The order matters: other tests take entry 0 as the server archives
// and entries 2 and 3 as the backup sets, then cast accordingly.
const std::vector<TGenreJeu>& GenresJeux() {
  static const std::vector<TGenreJeu> LGenres = {
      GenreArchivage<TParametresArchivage>("archives", u"Archives"),
      GenreArchivage<TParametresArchivageMonoposte>("archives monoposte", u"ArchivesMonoposte"),
      GenreSauvegarde<TParametresSauvegarde>("sauvegardes", u"Sauvegardes"),
      GenreSauvegarde<TParametresSauvegardeMonoposte>("sauvegardes monoposte",
                                                      u"SauvegardesMonoposte"),
  };
  return LGenres;
}

// The empty index list suits a parameter that is not a table. std::get throws if the value read is
// not a string, so a wrong number fails the test instead of giving a false result.
UString RepertoireDe(TParametresDecrits& AJeu, const TGenreJeu& AGenre) {
  return std::get<UString>(AJeu.LireParametre(AGenre.NoRepertoire, {}));
}

// POSIX gives the mask only in exchange for a new one, so it is set to 0 and put back at once.
// Keep the two calls adjacent: in between, the process creates files without any mask.
mode_t UmaskCourant() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

// A test folder holding the base file's folder "base/", with the clock at
// 10 March 2025, 09:00.
class ParametresArchivage : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Persistance->Chemin = CheminU("base/Ecole.kiv");
    // Only the folder is created, not Ecole.kiv itself: the sets need the base file's path, not
    // its content.
    std::filesystem::create_directories(Chemin("base"));
  }
  void TearDown() override {
    Persistance->Chemin.clear();
    DossierEssai::TearDown();
  }
  // A set of AGenre wired to the persistence, its defaults given.
  IPtr<TParametresDecrits> Jeu(const TGenreJeu& AGenre) {
    auto j = AGenre.Creer();
    // The persistence must be attached before the defaults are given, because the default folder
    // is worked out from its base path; in the other order the folder would stay empty.
    j->SetPersistance(Persistance.get());
    j->InitialiserValeursParDefaut();
    // The set is handed over detached, so a test that needs the base path again has to attach the
    // persistence itself.
    j->SetPersistance(nullptr);
    return j;
  }
  // GoogleTest builds a new fixture for each test, so a clock or base path changed in one test
  // does not reach the next.
  TSourceHeureCouranteModele Heure{[] { return AHeureArchivage(9); }};
  IPtr<TPersistanceCheminEssai> Persistance = Nouveau<TPersistanceCheminEssai>();
};

}  // namespace parametres_archivage_test

using namespace parametres_archivage_test;

// The factory attaches no persistence, so there is no base file to derive a folder from and the
// folder stays empty. That is why the expected length is the one for an empty folder.
TEST_F(ParametresArchivage, PassentLeHarnaisDesJeux) {
  for (const auto& g : GenresJeux()) {
    SCOPED_TRACE(g.Nom);
    VerifierJeu(
        [&g] {
          auto j = g.Creer();
          j->InitialiserValeursParDefaut();
          return j;
        },
        g.LongueurCorpsVide);
  }
}

TEST_F(ParametresArchivage, DefautsDArchivage) {
  struct TCas {
    const char* Nom;
    std::function<IPtr<TParametresCPArchivage>()> Creer;
    // The two units differ: this one is compared directly with the stored fraction of a day,
    // whereas Maintenant goes through AHeureArchivage.
    double Heure;       // days
    double Maintenant;  // hours
    bool Recalculer;
    double Prochain;  // days after 10 March 2025
  };
  const auto s = [] { return IPtr<TParametresCPArchivage>(Nouveau<TParametresArchivage>(true)); };
  const auto m = [] {
    return IPtr<TParametresCPArchivage>(Nouveau<TParametresArchivageMonoposte>(true));
  };
  // With recalculation, a time already past moves to the next day: at 09:00 an archive due at
  // 08:00 falls on 1 + 8/24, while at exactly 08:00 it stays at 8/24. Without recalculation the
  // date remains today's, even at 14:00 for 13:00.
  const TCas LCas[] = {
      {"serveur 09:00 recalculé: demain", s, 8.0 / 24, 9, true, 1 + 8.0 / 24},
      {"serveur 07:00 recalculé: aujourd'hui", s, 8.0 / 24, 7, true, 8.0 / 24},
      {"serveur 08:00 recalculé: aujourd'hui", s, 8.0 / 24, 8, true, 8.0 / 24},
      {"serveur 09:00 sans recalcul", s, 8.0 / 24, 9, false, 8.0 / 24},
      {"serveur 07:00 sans recalcul", s, 8.0 / 24, 7, false, 8.0 / 24},
      {"monoposte 09:00 recalculé", m, 13.0 / 24, 9, true, 13.0 / 24},
      {"monoposte 14:00 recalculé", m, 13.0 / 24, 14, true, 1 + 13.0 / 24},
      {"monoposte 14:00 sans recalcul", m, 13.0 / 24, 14, false, 13.0 / 24},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Must be in place before the defaults are applied, since the next date is compared with the
    // current time at that moment.
    TSourceHeureCouranteModele LHeure([&c] { return AHeureArchivage(c.Maintenant); });
    // The mounting records commands and events, so the two empty lists checked at the end show
    // that the defaults bypass the recording setters.
    TMontage t(c.Creer());
    auto& a = static_cast<TParametresCPArchivage&>(*t.Jeu);
    a.AppliquerParametresParDefaut(c.Recalculer);
    TypeParametresArchivage p;
    a.LireParametres(p);
    EXPECT_TRUE(p.ArchivageActif);
    EXPECT_EQ(p.OptionsArchivage, TypeOptionsArchivage{oaQuotidien});
    EXPECT_EQ(p.HeureArchivage.Valeur, c.Heure);
    EXPECT_EQ(p.NombreArchivesMax, 15);
    // Adding a fraction to a large day number rounds the last bits, hence the tolerant comparison;
    // the time of day above is stored without such a sum and is compared exactly.
    EXPECT_DOUBLE_EQ(p.DateProchainArchivage.Valeur, CJourArchivage.Valeur + c.Prochain);
    EXPECT_FALSE(p.AvecPhoto || p.AvecDocJoint || p.AvecLettreType);
    // Assigned directly.
    EXPECT_TRUE(t.Persistance->Commandes.empty());
    EXPECT_TRUE(t.Evenements.empty());
  }
  // 08:00 and 13:00 as fractions of a day, 8/24 and 13/24, pinned to the exact double.
  EXPECT_EQ(TParametresArchivage::CHeureArchivageParDefaut, 0.3333333333333333);
  EXPECT_EQ(TParametresArchivageMonoposte::CHeureArchivageParDefaut, 0.5416666666666666);
}

TEST_F(ParametresArchivage, DefautsDeSauvegarde) {
  // The two backup entries of GenresJeux; the cast below is valid only for them.
  for (const auto& g : {GenresJeux()[2], GenresJeux()[3]}) {
    SCOPED_TRACE(g.Nom);
    auto j = Jeu(g);
    TypeParametresSauvegarde p;
    static_cast<TParametresCPSauvegarde&>(*j).LireParametres(p);
    EXPECT_TRUE(p.SauvegardeActive);
    EXPECT_EQ(p.FrequenceSauvegarde, 24);
    EXPECT_EQ(p.CompteurDerniereSauvegarde, 0);
    EXPECT_EQ(p.DateDerniereSauvegarde.Valeur, 0.0);
    EXPECT_EQ(p.RepertoireSauvegarde, CheminU("base/") + g.SousRepertoire);
  }
}

TEST_F(ParametresArchivage, RepertoiresParDefaut) {
  auto LGestionnaire = Nouveau<TGestionnaireRepertoireEssai>();
  for (const auto& g : GenresJeux()) {
    SCOPED_TRACE(g.Nom);
    auto j = Jeu(g);
    // Without manager: beside the base file; the new set holds it already.
    EXPECT_EQ(RepertoireDe(*j, g), CheminU("base/") + g.SousRepertoire);
    // Jeu returned the set detached, and the base path is needed again for the fallback.
    j->SetPersistance(Persistance.get());
    {
      // The registration ends with this block, so the last check of the loop runs without a
      // manager.
      TInscriptionExtensions LInscription(
          IGestionnaireRepertoire::IID,
          IPtr<IInterface>(static_cast<IGestionnaireRepertoire*>(LGestionnaire.get())));
      // A manager without folder for the key: still beside the base file.
      LGestionnaire->Repertoires = {
          {g.Cle == UString(u"ARCHIVAGE") ? u"SAUVEGARDE" : u"ARCHIVAGE", CheminU("autre")}};
      // The map holds only the other kind's key, so a lookup that ignored the key would yield a
      // path under "autre" and fail here.
      EXPECT_EQ(g.RepertoireParDefaut(*j), CheminU("base/") + g.SousRepertoire);
      // The key's folder, made absolute ("." and ".." resolved).
      LGestionnaire->Repertoires = {{g.Cle, CheminU("cle/./x/..")}};
      // "cle/./x/.." reduces to "cle", then the subfolder is added with a single separator. The
      // test creates neither "cle" nor "x", so the resolution cannot depend on them being on disk.
      EXPECT_EQ(g.RepertoireParDefaut(*j), CheminU("cle/") + g.SousRepertoire);
    }
    // No manager and no base file: no folder.
    j->SetPersistance(nullptr);
    EXPECT_EQ(g.RepertoireParDefaut(*j), u"");
  }
}

TEST_F(ParametresArchivage, CompletionDuRepertoire) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  // The sets find the journal through this registration; it is not passed to them.
  TInscriptionExtensions LInscription(
      IAdminJournalEvenement::IID,
      IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(LJournal.get())));
  // The system removes the mask's bits from the requested mode: with a mask of 022, 0770 becomes
  // 0750.
  const mode_t LMode = 0770 & ~UmaskCourant();
  struct TCas {
    const char* Nom;
    UString Avant;
    bool Remplace;  // by the default folder
    bool Journalise;
  };
  // An empty folder is replaced silently, whereas a foreign name is replaced and journaled. The
  // "barres inverses" row starts with the test folder's own path and is still foreign because of
  // its backslash; two leading slashes are refused as well.
  const TCas LCas[] = {
      {"déjà défini", CheminU("ailleurs"), false, false},
      {"vide", u"", true, false},
      {"lecteur", u"C:\\Sauvegardes", true, true},
      {"partage", u"\\\\serveur\\partage", true, true},
      {"relatif", u"Sauvegardes", true, true},
      {"barres inverses", CheminU("a\\b"), true, true},
      {"partage en barres", u"//serveur/partage", true, true},
  };
  for (const auto& g : GenresJeux())
    for (const auto& c : LCas) {
      SCOPED_TRACE(std::string(g.Nom) + ": " + c.Nom);
      // A folder left by the previous case would make the creation check succeed by itself.
      std::filesystem::remove_all(Chemin("base/") + VersUtf8(g.SousRepertoire));
      LJournal->Evenements.clear();
      TMontage m(g.Creer());
      m.Jeu->InitialiserValeursParDefaut();
      // Replaces the mounting's own persistence with the fixture's, which knows the base path;
      // commands must therefore be looked up in the fixture's.
      m.Jeu->SetPersistance(Persistance.get());
      m.Jeu->ModifierParametre(g.NoRepertoire, {}, c.Avant);
      // Setting the starting folder goes through the recording path, so its traces are dropped
      // here to leave only those of the completion.
      Persistance->Commandes.clear();
      m.Evenements.clear();
      EXPECT_TRUE(g.Completer(*m.Jeu));
      const UString LDefaut = CheminU("base/") + g.SousRepertoire;
      EXPECT_EQ(RepertoireDe(*m.Jeu, g), c.Remplace ? LDefaut : c.Avant);
      // Created only when it is the default one.
      struct stat e {};
      const bool LCree = ::stat(VersUtf8(LDefaut).c_str(), &e) == 0;
      EXPECT_EQ(LCree, c.Remplace);
      if (LCree) {
        // The mask 0777 removes the file type bits that stat returns along with the permissions.
        EXPECT_EQ(e.st_mode & 0777, LMode);
      }
      // On POSIX a backslash is an ordinary character, so creating "C:\Sauvegardes" would succeed
      // as an odd entry in the working directory. An empty path does not exist either, so that row
      // passes too.
      EXPECT_FALSE(std::filesystem::exists(VersUtf8(c.Avant)))
          << "a foreign or kept folder is never created";
      EXPECT_EQ(LJournal->Evenements.size(), c.Journalise ? 1u : 0u);
      if (c.Journalise) {
        // The entry must quote the replaced name, which is no longer in the set.
        EXPECT_NE(LJournal->Evenements[0].find(c.Avant), UString::npos);
      }
      // Assigned directly.
      EXPECT_TRUE(Persistance->Commandes.empty());
      EXPECT_TRUE(m.Evenements.empty());
    }
}

TEST_F(ParametresArchivage, CreationImpossibleJournalisee) {
  auto LJournal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions LInscription(
      IAdminJournalEvenement::IID,
      IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(LJournal.get())));
  // The base's folder is a file: nothing can be created below it.
  Ecrire("fichier", "x");
  // A path component that is a regular file makes the creation fail whatever the user's rights,
  // even for root.
  Persistance->Chemin = CheminU("fichier/Ecole.kiv");
  auto s = Nouveau<TParametresSauvegarde>(true);
  s->SetPersistance(Persistance.get());
  EXPECT_FALSE(s->CompleterRepertoireSauvegarde());
  // The default folder is assigned even though its creation failed: a false result does not mean
  // that the set is unchanged.
  EXPECT_EQ(s->GetRepertoireSauvegarde(), CheminU("fichier/Sauvegardes"));
  ASSERT_EQ(LJournal->Evenements.size(), 1u);
  // Only the first eight characters, the entry's prefix, are fixed; the message that follows is
  // left free.
  EXPECT_EQ(LJournal->Evenements[0].substr(0, 8), u"TRACE/2/");
  s->SetPersistance(nullptr);
}

TEST_F(ParametresArchivage, OptionsDArchivage) {
  TMontage m(GenresJeux()[0].Creer());
  auto& a = static_cast<TParametresCPArchivage&>(*m.Jeu);
  a.InitialiserValeursParDefaut();
  a.SetOptionsArchivage(TypeOptionsArchivage{});
  EXPECT_TRUE(a.GetOptionsArchivage().EstVide());
  // Giving the defaults recorded nothing, so the single command comes from the setter.
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  EXPECT_EQ(Dictionnaire(m.Persistance->Commandes[0].Parametres).GetCardinal(u"AOptionsArchivage"),
            0u);
  EXPECT_EQ(m.Evenements, std::vector<UString>{u"ApresModification/OPTIONSARCHIVAGE"});
  // The listener receives the Cardinal form, not the set. The value's type counts in the
  // comparison: a signed 0 would not be equal.
  EXPECT_EQ(m.DerniereValeur, TypeValeurParametre(uint32_t{0}));

  struct TCas {
    TypeOptionsArchivage Ensemble;
    uint32_t Cardinal;
  };
  // Each option has its own bit, so combinations add up: oaAChaqueOuverture is 1 and
  // oaAPremiereOuverture is 4, giving 5 together.
  const TCas LCas[] = {
      {{}, 0},
      {{oaAChaqueOuverture}, 1},
      {{oaQuotidien}, 2},
      {{oaAChaqueOuverture, oaAPremiereOuverture}, 5},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(c.Ensemble), c.Cardinal);
    EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(c.Cardinal), c.Ensemble);
    // Only the low byte comes back.
    EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(c.Cardinal | 0x300), c.Ensemble);
  }
}

}  // namespace tessaron
