// The displayed-base manager: closing with and without a base, a base not
// loaded, the retry from a backup, a missing or unreadable file, the unit
// operations' answers, the server's dialogue and its exceptions across a
// stream, and a creation without parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CvPatience.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/tests/BaseAfficheeEssai.h"

namespace tessaron {
namespace gestionnaire_net_base_affichee_essai {

using essai::ClassesNB;
using essai::EcrireFichierNB;

// A dialogue that keeps what it is told instead of raising, and counts the
// progress objects it gives and those ended.
class TIHMEssai : public TObjetInterfacable, public virtual IIHMGestionFichier {
 public:
  TS_CLASSE(TIHMEssai, TObjetInterfacable)
  TS_INTERFACES(IIHMGestionFichier)
  TIHMEssai() : TObjetInterfacable(true) {}

  class TProgression : public TObjetInterfacable, public virtual IProgression {
   public:
    TS_CLASSE(TProgression, TObjetInterfacable)
    TS_INTERFACES(IProgression)
    explicit TProgression(TIHMEssai* AIHM) : TObjetInterfacable(true), FIHM(AIHM) {}
    bool EstInterrompu() override { return false; }
    void SetChangeTitre(const UString&) override {}
    void SetTexteInfoProgression(const UString&) override {}
    uint32_t GetValeur() override { return 0; }
    void SetValeur(uint32_t) override {}
    uint32_t GetValeurMin() override { return 0; }
    void SetValeurMin(uint32_t) override {}
    uint32_t GetValeurMax() override { return 0; }
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t) override {}
    void SetOptions(TCvPatienceOptions) override {}
    TCvPatienceOptions GetOptions() override { return {}; }
    bool EstVisible() override { return false; }
    void Afficher() override { ++FIHM->Debutees; }
    void Masquer() override { ++FIHM->Terminees; }

   private:
    TIHMEssai* FIHM;
  };

  IPtr<IProgression> DebuterProgression(const UString&, uint32_t) override {
    return Nouveau<TProgression>(this);
  }
  int32_t PoserQuestion(const UString&, const UString&, uint32_t) override { return 0; }
  void AfficherErreur(const UString& AMessage, const UString& ATitre) override {
    Erreurs.push_back(ATitre + u" : " + AMessage);
  }
  bool ChoisirFichierEnregistrement(UString& ANom, const UString&, const UString&, const UString&,
                                    const UString&) override {
    ANom = NomFichier;
    return true;
  }
  bool ChoisirFichierOuverture(UString& ANom, const UString&, const UString&, const UString&,
                               const UString&) override {
    ANom = NomFichier;
    return true;
  }
  std::vector<UString> Erreurs;
  UString NomFichier;
  int32_t Debutees = 0, Terminees = 0;
};

// A read that asks, once per file named in Backups, for the read of its backup.
class TLireBaseEssai : public TObjetInterfacable, public virtual ILireBase {
 public:
  TS_CLASSE(TLireBaseEssai, TObjetInterfacable)
  TS_INTERFACES(ILireBase)
  TLireBaseEssai() : TObjetInterfacable(true) {}
  bool LireBase(TNetBase*, const UString& ANomFichier, TypeOptionsLireBase AOptions, const UString&,
                IProgression*) override {
    Lus.emplace_back(ANomFichier, AOptions);
    for (const auto& [f, b] : Backups)
      if (f == ANomFichier) throw EExceptionAbandonPourRecuperationBackup(b, nullptr);
    return true;
  }
  std::vector<std::pair<UString, UString>> Backups;
  std::vector<std::pair<UString, TypeOptionsLireBase>> Lus;
};

// A close that refuses its confirmation and records the closes.
class TFermetureEssai : public TObjetInterfacable, public virtual IGestionFermetureBase {
 public:
  TS_CLASSE(TFermetureEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionFermetureBase)
  TFermetureEssai() : TObjetInterfacable(true) {}
  bool GestionConfirmationFermeture(TNetBase*, bool) override { return Confirmer; }
  bool FermerBase(TNetBase* ABase, bool) override {
    ++Fermetures;
    ABase->FermerBase();
    return true;
  }
  bool Confirmer = false;
  int32_t Fermetures = 0;
};

class GestionnaireNetBaseAffichee : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FInstanciateurGestion = Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
        Nouveau<TIHMGestionFichierADistance>(), 4, IPtr<IListeNetBasesEtendue>(FListe), nullptr);
    FInscription.Ajouter(IInstanciateurGestionNetBaseAffichee::IID,
                         IPtr<IInterface>(FInstanciateurGestion));
    Fichier = CheminU("ecole.kiv");
  }
  void TearDown() override {
    FInscription.Retirer();
    FListe->Vider();
    DossierEssai::TearDown();
  }
  std::unique_ptr<TGestionnaireNetBaseAffichee> Gestionnaire(
      IPtr<IIHMGestionFichier> AIHM = nullptr) {
    return FInstanciateurGestion->Instancier(std::move(AIHM));
  }
  // Reads AFichier as the displayed base through the server's dialogue.
  int32_t LireAffichee(const UString& AFichier,
                       TypeOptionsLireBase AOptions = {OLB_NePasEnregistrerSous},
                       IPtr<IIHMGestionFichier> AIHM = nullptr) {
    TBaseXi* x = nullptr;
    UString t;
    return LireBaseAffichee(AFichier, std::move(AIHM), {}, AOptions, x, t);
  }

  IPtr<essai::TInstanciateurNB> FInstanciateur = Nouveau<essai::TInstanciateurNB>();
  IPtr<TListeNetBases> FListe = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(FInstanciateur));
  IPtr<TInstanciateurGestionNetBaseAffichee> FInstanciateurGestion;
  TInscriptionExtensions FInscription;
  UString Fichier;
};

TEST_F(GestionnaireNetBaseAffichee, FermerSansBaseOuBaseNonChargee) {
  // No base: true, nothing made.
  EXPECT_TRUE(Gestionnaire()->FermerBaseElementaire(true));
  EXPECT_TRUE(FermerBaseAfficheeElementaire(true, nullptr));
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, nullptr));
  EXPECT_EQ(FInstanciateur->Instanciations, 0);
  // A base that is not loaded: false, and removed all the same.
  FListe->CreerBase(0, nullptr);
  EXPECT_FALSE(Gestionnaire()->FermerBaseElementaire(true));
  EXPECT_FALSE(FListe->BaseExiste(0));
  // Without instanciator the closes answer false.
  FInscription.Retirer();
  EXPECT_FALSE(FermerBaseAfficheeElementaire(true, nullptr));
  EXPECT_FALSE(FermerBaseAfficheeAvecConfirmation(true, nullptr));
}

TEST_F(GestionnaireNetBaseAffichee, BaseXiSansListeNiBase) {
  EXPECT_EQ(TGestionnaireNetBaseAffichee(nullptr, nullptr).GetBaseXi(), nullptr);
  auto g = Gestionnaire();
  EXPECT_EQ(g->GetBaseXi(), nullptr);
  FListe->CreerBase(0, nullptr);
  EXPECT_EQ(g->GetBaseXi(), FListe->GetBaseXi(0));
}

TEST_F(GestionnaireNetBaseAffichee, LectureReprendDepuisLaSauvegarde) {
  auto g = Gestionnaire();
  auto r = Nouveau<TLireBaseEssai>();
  // The file must exist for the read to be asked; the stub reads nothing.
  Ecrire("ecole.kiv", "x");
  Ecrire("secours.kiv", "x");
  r->Backups = {{Fichier, CheminU("secours.kiv")}};
  g->AuxLireBase = r;
  const TypeOptionsLireBase LOptions{OLB_NePasEnregistrerSous, OLB_MiseEtatConversionForcee};
  UString t = u"anciennes traces";
  EXPECT_TRUE(g->LireBase(Fichier, t, {}, LOptions));
  EXPECT_TRUE(t.empty());
  ASSERT_EQ(r->Lus.size(), 2u);
  EXPECT_EQ(r->Lus[1].first, CheminU("secours.kiv"));
  EXPECT_EQ(r->Lus[1].second, LOptions);
  // The failed base went, a new one holds the backup.
  EXPECT_EQ(FInstanciateur->Instanciations, 2);
  EXPECT_TRUE(FListe->BaseExiste(0));

  // A backup that asks for a backup again fails with that request, no base left.
  FListe->SupprimerBase(0);
  r->Lus.clear();
  r->Backups.push_back({CheminU("secours.kiv"), Fichier});
  EXPECT_THROW(g->LireBase(Fichier, t, {}, LOptions), EExceptionAbandonPourRecuperationBackup);
  EXPECT_EQ(r->Lus.size(), 2u);
  EXPECT_FALSE(FListe->BaseExiste(0));
}

TEST_F(GestionnaireNetBaseAffichee, FichierManquantOuIllisible) {
  // Missing: the system's message, no base.
  try {
    LireAffichee(CheminU("absente.kiv"));
    ADD_FAILURE() << "missing file";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), u"Fichier inexistant ou inacessible (" + CheminU("absente.kiv") + u")");
  }
  EXPECT_FALSE(FListe->BaseExiste(0));
  // Unreadable: reported through the server's dialogue, the file untouched.
  Ecrire("ecole.kiv", "ceci n'est pas une base");
  EXPECT_THROW(LireAffichee(Fichier), EExceptionGestionFichierADistance);
  EXPECT_FALSE(FListe->BaseExiste(0));
  EXPECT_EQ(Lire("ecole.kiv"), "ceci n'est pas une base");
}

TEST_F(GestionnaireNetBaseAffichee, ReponsesDeLireBaseAffichee) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A", u"5B"});
  // 0: read, the new base answered.
  TBaseXi* x = nullptr;
  UString t;
  ASSERT_EQ(LireBaseAffichee(Fichier, nullptr, {}, {OLB_NePasEnregistrerSous}, x, t), 0);
  EXPECT_EQ(x, FListe->GetBaseXi(0));
  EXPECT_EQ(ClassesNB(x), (std::vector<UString>{u"5B", u"6A"}));

  // 1: the read failed (a dialogue that does not raise); no base left, the
  // previous one closed.
  Ecrire("autre.kiv", "illisible");
  auto LIHM = Nouveau<TIHMEssai>();
  EXPECT_EQ(LireBaseAffichee(CheminU("autre.kiv"), LIHM, {}, {OLB_NePasEnregistrerSous}, x, t), 1);
  EXPECT_EQ(x, nullptr);
  EXPECT_FALSE(FListe->BaseExiste(0));
  ASSERT_EQ(LIHM->Erreurs.size(), 1u);
  EXPECT_EQ(LIHM->Erreurs[0].substr(0, 30), u"Lecture de la base impossible ");
  // Every progress object begun was ended, the failed read's too.
  EXPECT_GT(LIHM->Debutees, 0);
  EXPECT_EQ(LIHM->Debutees, LIHM->Terminees);

  // 2: the close of the base in place is refused; it stays, nothing read.
  ASSERT_EQ(LireAffichee(Fichier), 0);
  TNetBase* LAvant = FListe->GetNetBase(0);
  auto f = Nouveau<TFermetureEssai>();
  auto g = Gestionnaire();
  g->AuxGestionFermetureBase = f;
  EXPECT_FALSE(g->FermerBaseAvecConfirmation(false));
  EXPECT_FALSE(g->CreerBase(Nouveau<TParametrageCreationBaseSCO>().get(), CheminU("nouvelle.kiv")));
  EXPECT_EQ(f->Fermetures, 0);
  EXPECT_EQ(FListe->GetNetBase(0), LAvant);
  EXPECT_FALSE(Existe("nouvelle.kiv"));
}

TEST_F(GestionnaireNetBaseAffichee, DialogueDuServeurDonneSonNomDeFichier) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  ASSERT_EQ(LireAffichee(Fichier), 0);
  auto LIHM = Nouveau<TIHMGestionFichierADistance>(CheminU("copies/copie.kiv"));
  std::filesystem::create_directories(Chemin("copies"));
  auto g = Gestionnaire(LIHM);
  UString LRepertoire = CheminU();
  EXPECT_TRUE(g->CreerUneCopie(LRepertoire));
  EXPECT_EQ(LRepertoire, CheminU("copies/"));
  EXPECT_TRUE(Existe("copies/copie.kiv"));
  EXPECT_EQ(FListe->NomCompletFichierBase(0), Fichier);

  LIHM->SetNomFichier(CheminU("sous.kiv"));
  EXPECT_TRUE(g->EnregistrerBaseSous(CheminU()));
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("sous.kiv"));

  // A dialogue made at start-up answers no name: nothing is written.
  auto LDemarrage = Gestionnaire(Nouveau<TIHMGestionFichierADistance>());
  EXPECT_FALSE(LDemarrage->EnregistrerBaseSous(CheminU()));
  EXPECT_FALSE(LDemarrage->CreerUneCopie(LRepertoire));
  EXPECT_EQ(FListe->NomCompletFichierBase(0), CheminU("sous.kiv"));
}

TEST_F(GestionnaireNetBaseAffichee, CreationSansParametresRefusee) {
  EcrireFichierNB(FInstanciateur.get(), Fichier, {u"6A"});
  ASSERT_EQ(LireAffichee(Fichier), 0);
  TNetBase* LAvant = FListe->GetNetBase(0);
  TBaseXi* x = nullptr;
  try {
    CreerBaseAffichee(nullptr, nullptr, CheminU("nouvelle.kiv"), x);
    ADD_FAILURE() << "creation without parameters";
  } catch (const EExceptionGestionFichierADistance& e) {
    EXPECT_EQ(e.Message(), u"L'objet doit implémenter l'interface IParametrageCreationBase");
  }
  EXPECT_EQ(x, nullptr);
  EXPECT_FALSE(Existe("nouvelle.kiv"));
  EXPECT_EQ(FListe->GetNetBase(0), LAvant);
  EXPECT_TRUE(FListe->BaseChargee(0));
}

TEST_F(GestionnaireNetBaseAffichee, ExceptionsTraversentUnFlux) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  EExceptionGestionFichierADistance a(u"message", u"titre");
  EExceptionGFADDemandeEnregistrerSous b(u"", u"Enregistrer la base au nouveau format sous");
  f->EcrireObjet(&a, TFSTout::Instance());
  f->EcrireObjet(&b, TFSTout::Instance());
  LFlux.SetPosition(0);
  auto la = LireException(f.get(), TFSTout::Instance());
  auto lb = LireException(f.get(), TFSTout::Instance());
  auto* ta = dynamic_cast<EExceptionGestionFichierADistance*>(la.get());
  auto* tb = dynamic_cast<EExceptionGFADDemandeEnregistrerSous*>(lb.get());
  ASSERT_NE(ta, nullptr);
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(ta->Message(), u"message");
  EXPECT_EQ(ta->Titre(), u"titre");
  EXPECT_EQ(tb->Titre(), u"Enregistrer la base au nouveau format sous");
}

}  // namespace gestionnaire_net_base_affichee_essai
}  // namespace tessaron
