// The super user's password file: its name, its modes, the write beside and
// rename, a single read; and the server's rewrite on the users-base changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "database/BaseXiUTI.h"
#include "essais/DossierEssai.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "server/FichierMDPSPR.h"
#include "service/administration/ParametresServiceWebAdmin.h"

namespace tessaron {
namespace fichier_mdpspr_test {

// Stands in for the application when CheminFichierMDPSPR builds the path: only the product's
// version and one folder matter to the test.
class TInformationMdpspr : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationMdpspr, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationMdpspr() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
  TypeVersion GetVersion() override { return {24, 0, 5, 17}; }
  // Answers a folder for one exact request: kind 0, depth 1, no subfolder, options 2. Any other
  // combination gets an empty path, so the check on CheminFichierMDPSPR also pins the arguments it
  // asks with.
  UString GetRepertoire(int32_t AGenre, int32_t AProfondeur, const UString& ASous,
                        uint32_t AOptions) override {
    return AGenre == 0 && AProfondeur == 1 && ASous.empty() && AOptions == 2
               ? UString(u"/commun/KIV_fr/")
               : UString();
  }
};

class TWebAdminEssai : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
 public:
  TS_CLASSE(TWebAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionParametresServiceWebAdmin)
  TWebAdminEssai() : TObjetInterfacable(true) {}
  UString GetPortTCP() override { return {}; }
  void SetPortTCP(const UString&) override {}
  bool GetAdministrable() override { return Administrable; }
  void SetAdministrable(bool v) override { Administrable = v; }
  bool Administrable = true;
};

// A server that raises the users-base change on its event manager.
class TServeurMdpspr : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurMdpspr, essai::TServeurNeutreEssai)
  void Changement(TypeGenreTableBU ATable, TypeGenreModifBU AGenre) {
    // The invoker is looked up by the event's type and comes back as a plain interface. The cast
    // is to a reference, so a wrong type throws std::bad_cast here instead of leaving a null
    // pointer to call through.
    IPtr<IInterface> i =
        Gestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementBaseUtilisateurs>());
    dynamic_cast<IInvocateurMultiple<TEvenementChangementBaseUtilisateurs::TypeBase>&>(*i)
        .GetInvocateur()(ATable, AGenre, 1);
  }
};

TypeMotDePasseChiffre MotDePasse(const UString& AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  // A mode other than 0, so that the read test can tell that the file does not carry it: 3 goes
  // in, 0 comes out.
  m.FModeComparaison = 3;
  return m;
}

class FichierMDPSPR : public essai::DossierEssai {
 protected:
  // Uses lstat, so a link would show its own mode and not its target's. The mask 0777 drops the
  // file type bits and keeps the permissions alone.
  mode_t Mode(const std::string& ANom) {
    struct stat s {};
    EXPECT_EQ(::lstat(Chemin(ANom).c_str(), &s), 0) << ANom;
    return s.st_mode & 0777;
  }
  size_t NombreFichiers(const std::string& ADossier) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Chemin(ADossier)))
      ++n;
    return n;
  }
};

TEST(NomFichierMDPSPR, LesDeuxPremiersNumerosDeVersionSansExtension) {
  EXPECT_EQ(NomFichierMDPSPR({24, 0, 5, 17}), u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-24-0");
  // A version with a single number still gives two in the name, the absent one counting as 0.
  EXPECT_EQ(NomFichierMDPSPR({7}), u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-7-0");
  EXPECT_EQ(CheminFichierMDPSPR(Nouveau<TInformationMdpspr>()),
            u"/commun/KIV_fr/D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-24-0");
}

TEST_F(FichierMDPSPR, EcritEnPriveLuUneSeuleFois) {
  auto f = Nouveau<TFichierMDPSPRPourServiceNT>(CheminU("commun/KIV_fr/mdp"));
  const TypeMotDePasseChiffre LEcrit = MotDePasse(u"secret-du-spr");
  // Two writes to the same path: the second must replace the first, and the checks below compare
  // with the second value only.
  f->Ecrire(MotDePasse(u"ancien"));
  f->Ecrire(LEcrit);
  EXPECT_EQ(Mode("commun/KIV_fr"), 0700u);
  EXPECT_EQ(Mode("commun/KIV_fr/mdp"), 0600u);
  // The temporary file was renamed: nothing else beside.
  EXPECT_EQ(NombreFichiers("commun/KIV_fr"), 1u);
  // The file holds the encrypted bytes exactly as they are in memory, with no header and no mode.
  EXPECT_EQ(Lire("commun/KIV_fr/mdp"),
            std::string(LEcrit.FValeurChiffree.begin(), LEcrit.FValeurChiffree.end()));

  TypeMotDePasseChiffre LLu;
  ASSERT_TRUE(f->LireEtSupprimer(LLu));
  EXPECT_EQ(LLu.FValeurChiffree, LEcrit.FValeurChiffree);
  EXPECT_EQ(LLu.FModeComparaison, 0u);
  EXPECT_EQ(LLu.GetEnClair(), u"secret-du-spr");
  EXPECT_FALSE(Existe("commun/KIV_fr/mdp"));
  // LLu still holds the secret of the first read. The failed second read must return false and
  // also empty it.
  EXPECT_FALSE(f->LireEtSupprimer(LLu));
  EXPECT_EQ(LLu.GetEnClair(), u"");
}

TEST_F(FichierMDPSPR, UnDossierOuvertEstRestreintEtUnLienNEstPasSuivi) {
  // The mode is set by chmod after the creation, because the umask would have cut it down at
  // creation.
  std::filesystem::create_directories(Chemin("ouvert"));
  ::chmod(Chemin("ouvert").c_str(), 0777);
  Nouveau<TFichierMDPSPRPourServiceNT>(CheminU("ouvert/mdp"))->Ecrire(MotDePasse(u"x"));
  EXPECT_EQ(Mode("ouvert"), 0700u);

  Ecrire("ailleurs", "garde");
  // The link lies in a valid folder and its target is readable, so only the refusal to follow
  // links makes the read fail. The target must keep its content, since a successful read deletes.
  std::filesystem::create_symlink(Chemin("ailleurs"), Chemin("ouvert/lien"));
  TypeMotDePasseChiffre LLu;
  EXPECT_FALSE(Nouveau<TFichierMDPSPRPourServiceNT>(CheminU("ouvert/lien"))->LireEtSupprimer(LLu));
  EXPECT_EQ(Lire("ailleurs"), "garde");
}

TEST_F(FichierMDPSPR, LeServeurRecritSurModificationDUnUtilisateurSiAdministrableParLeWeb) {
  // A raw pointer, which the lambda given to each file object captures. Detruire therefore comes
  // at the very end, after the last of these objects has gone.
  TBaseXiUTI* LBase = CreerNonCompte<TBaseXiUTI>(0, 0u);
  LBase->InitialiserNouvelleBase();
  ASSERT_TRUE(ModifierMotDePasseUtilisateur(LBase, LBase->Utilisateurs()->NumeroSuperviseur(),
                                            MotDePasse(u"motdepasse"), true));
  auto LServeur = Nouveau<TServeurMdpspr>();
  auto LWeb = Nouveau<TWebAdminEssai>();
  struct TCas {
    const char* Nom;
    TypeGenreTableBU Table;
    TypeGenreModifBU Genre;
    bool Administrable;
    bool Ecrit;
  };
  const TCas LCas[] = {
      {"utilisateur modifié", GT_Utilisateur, GM_Modification, true, true},
      {"sans administration web", GT_Utilisateur, GM_Modification, false, false},
      {"groupe modifié", GT_GroupeUtilisateurs, GM_Modification, true, false},
      {"utilisateur créé", GT_Utilisateur, GM_Creation, true, false},
  };
  // Each turn builds a new file object, and its read deletes what was written, so no case sees the
  // file of the one before.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto f = Nouveau<TFichierMDPSPRPourServiceNTServeur>(
        CheminU("commun/mdp"), IPtr<IServeur>(LServeur.get()),
        IPtr<IGestionParametresServiceWebAdmin>(LWeb.get()), [LBase] { return LBase; });
    // Set after the object is built: in the second case the flag is still true at construction and
    // turns false only here, so it has to be read when the change arrives.
    LWeb->Administrable = c.Administrable;
    LServeur->Changement(c.Table, c.Genre);
    TypeMotDePasseChiffre LLu;
    EXPECT_EQ(f->LireEtSupprimer(LLu), c.Ecrit);
    if (c.Ecrit) {
      EXPECT_EQ(LLu.GetEnClair(), u"motdepasse");
    }
  }
  // Gone, it follows no more change.
  LWeb->Administrable = true;
  // The same change that wrote the file in the first case, now with no file object alive: nothing
  // may appear on disk.
  LServeur->Changement(GT_Utilisateur, GM_Modification);
  EXPECT_FALSE(Existe("commun/mdp"));
  LBase->Detruire();
}

}  // namespace fichier_mdpspr_test
}  // namespace tessaron
