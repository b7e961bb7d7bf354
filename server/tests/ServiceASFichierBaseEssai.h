// The server's side of the base-file administration tests: a list of open
// school bases read and written by the server's displayed-base manager, the
// last opened bases, the tests' own archive builder and extractor, and the
// two services declared on a proxy list. Used in this process by the
// services' tests and in a child process by the channel's test.
//
// The tests' archive is a text file, one entry a line: its name, a tab, its
// content. The extractor joins every entry name to its folder with
// TPath::CheminVerifie, so that an entry that would leave it fails the whole
// extraction (no file written).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "essais/ConteneurEssai.h"
#include "essais/SectionsEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresPropriete.h"
#include "server/ServiceASFichierBase.h"

namespace tessaron::essai {

// School bases over the tests' section layout (which keeps a base's
// parameters, not its school tables), read and written by the displayed-base
// manager, and read alone as auxiliary bases.
class TInstanciateurScoServeurEssai : public TInstanciateurBaseAuxiliaireSco {
 public:
  TS_CLASSE(TInstanciateurScoServeurEssai, TInstanciateurBaseAuxiliaireSco)
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = FListe;
  }
  void GetModesOuvertureParDefaut(TNetBase*, TypeModesOuverture& AModes) override {
    AModes = {GOF_LectureEcriture};
  }

 private:
  IPtr<IListeNetFormatterClass> FListe = Nouveau<TListeSectionsEssai>();
};

class TFournisseurAuxiliaireServeurEssai : public TObjetInterfacable,
                                           public virtual IFournisseurInstanciateurBaseAuxiliaire {
 public:
  TS_CLASSE(TFournisseurAuxiliaireServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IFournisseurInstanciateurBaseAuxiliaire)
  TFournisseurAuxiliaireServeurEssai() : TObjetInterfacable(true) {}
  void CreerInstanciateurBaseAuxiliaire(IPtr<IInstanciateurBase>& AInstanciateur) override {
    AInstanciateur = Nouveau<TInstanciateurScoServeurEssai>();
  }
};

// The program's version, which a new school base file takes.
class TInformationApplicationServeurEssai : public TObjetInterfacable,
                                            public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationServeurEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplicationServeurEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return {24, 0, 5, 14}; }
};

// The tests' archives (see above).
class TArchivesEssai : public TObjetInterfacable,
                       public virtual IConstructeurArchiveBaseFlux,
                       public virtual IDecompacteurArchiveBase {
 public:
  TS_CLASSE(TArchivesEssai, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBaseFlux, IDecompacteurArchiveBase)
  TArchivesEssai() : TObjetInterfacable(true) {}

  // "BASE" with the number of history records of the base in memory.
  void ConstruireArchiveBaseChargee(TBaseXiSco* ABase, const TypeFichiersAnnexesArchives& AFichiers,
                                    const UString& ANomBase, TStream* AFlux) override {
    Ecrire(AFlux, "CHARGEE\t" + VersUtf8(ANomBase) + "\n" + "ANNEXES\t" +
                      std::to_string(AFichiers.Octets()[0]) + "\n" + "BASE\thistorique " +
                      std::to_string(TCustomXi::NbArticles(ABase->XiInformationBase())) + "\n");
  }
  // "BASE" with the file's bytes count and its identifier.
  void ConstruireArchiveBaseNonChargee(const UString& ANomBase,
                                       const TypeFichiersAnnexesArchives& AFichiers,
                                       uint32_t AIdentificateurBase, TStream* AFlux) override {
    Ecrire(AFlux, "FICHIER\t" + VersUtf8(ANomBase) + "\n" + "ANNEXES\t" +
                      std::to_string(AFichiers.Octets()[0]) + "\n" + "IDENTIFIANT\t" +
                      std::to_string(AIdentificateurBase) + "\n");
  }
  bool DecompacterArchiveBase(const UString& ANomFichierArchive, const UString& ARepertoire,
                              const UString& ANom, const UString& AExtension) override {
    std::ifstream f(VersUtf8(ANomFichierArchive));
    if (!f) return false;
    std::vector<std::pair<UString, std::string>> LEntrees;
    try {
      for (std::string l; std::getline(f, l);) {
        const size_t t = l.find('\t');
        if (t == std::string::npos) return false;
        UString LNom = DepuisUtf8(l.substr(0, t));
        if (LNom == u"BASE") LNom = ANom + AExtension;
        LEntrees.emplace_back(TPath::CheminVerifie(ARepertoire, LNom), l.substr(t + 1));
      }
    } catch (const ECheminRefuse&) {
      ++Refus;
      return false;
    }
    for (const auto& [LChemin, LContenu] : LEntrees) std::ofstream(VersUtf8(LChemin)) << LContenu;
    return !LEntrees.empty();
  }
  int32_t Refus = 0;

 private:
  static void Ecrire(TStream* AFlux, const std::string& ATexte) {
    AFlux->Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  }
};

// The creation of the server's manager, which hands each grid record it is
// given to ASurGrille before creating the base.
class TCreerBaseNoteeEssai : public TObjetInterfacable, public virtual ICreerBase {
 public:
  TS_CLASSE(TCreerBaseNoteeEssai, TObjetInterfacable)
  TS_INTERFACES(ICreerBase)
  TCreerBaseNoteeEssai(IPtr<ICreerBase> ASuivant,
                       std::function<void(const TypeOctetsGrilleNouvelleBase&)> ASurGrille)
      : TObjetInterfacable(true),
        FSuivant(std::move(ASuivant)),
        FSurGrille(std::move(ASurGrille)) {}
  bool CreerBase(TNetBase* ABase, IParametrageCreationBase* AParametrage,
                 IProgression* AProgression, const UString& ANomFichierOuRepertoire) override {
    if (auto* p = dynamic_cast<TParametrageCreationBaseSCO*>(AParametrage); p && FSurGrille)
      FSurGrille(p->Octets());
    return FSuivant->CreerBase(ABase, AParametrage, AProgression, ANomFichierOuRepertoire);
  }

 private:
  IPtr<ICreerBase> FSuivant;
  std::function<void(const TypeOctetsGrilleNouvelleBase&)> FSurGrille;
};

class TInstanciateurGestionEssai : public TInstanciateurGestionNetBaseAfficheeServeur {
 public:
  TS_CLASSE(TInstanciateurGestionEssai, TInstanciateurGestionNetBaseAfficheeServeur)
  explicit TInstanciateurGestionEssai(IPtr<IListeNetBasesEtendue> AListe)
      : TInstanciateurGestionNetBaseAfficheeServeur(Nouveau<TIHMGestionFichierADistance>(), 4,
                                                    std::move(AListe), nullptr) {}
  std::function<void(const TypeOctetsGrilleNouvelleBase&)> SurGrille;

 protected:
  void InstallerAuxiliaires(IIHMGestionFichier* AIHM, IListeNetBasesEtendue* AListe,
                            TGestionnaireNetBaseAffichee& AGestionnaire) override {
    TInstanciateurGestionNetBaseAfficheeServeur::InstallerAuxiliaires(AIHM, AListe, AGestionnaire);
    AGestionnaire.AuxCreerBase =
        Nouveau<TCreerBaseNoteeEssai>(AGestionnaire.AuxCreerBase, SurGrille);
  }
};

// The server's objects, registered in the service locator from Installer to
// Desinstaller; the services on Proxies journal into AJournal.
struct TServeurFichierBaseEssai {
  void Installer(IPtr<IAdminJournalEvenement> AJournal) {
    SetRangBaseCourante(0);
    Journal = std::move(AJournal);
    Ajouter(IInformationApplication::IID,
            IPtr<IInterface>(Nouveau<TInformationApplicationServeurEssai>()));
    Ajouter(IListeNetBases::IID, IPtr<IInterface>(Liste));
    Ajouter(IInstanciateurGestionNetBaseAffichee::IID, IPtr<IInterface>(Gestion));
    Ajouter(IConstructeurArchiveBaseFlux::IID,
            IPtr<IInterface>(static_cast<IConstructeurArchiveBaseFlux*>(Archives.get())));
    Ajouter(IDecompacteurArchiveBase::IID,
            IPtr<IInterface>(static_cast<IDecompacteurArchiveBase*>(Archives.get())));
    AttacherFournisseurInstanciateurBaseAuxiliaire(
        Liste.get(), IPtr<IFournisseurInstanciateurBaseAuxiliaire>(Fournisseur));
    DeclarerServicesASFichierBase(&Proxies, Dernieres, Journal);
  }
  void Desinstaller() {
    Proxies.Vider();
    FInscriptions.Retirer();
    Liste->Vider();
    SetRangBaseCourante(0);
  }
  // Removes the object registered under AGuid before Desinstaller.
  void Retirer(const TGUID& AGuid) { FInscriptions.Retirer(AGuid); }

  // Writes the school base file AChemin of identifier AIdentificateur (the
  // tests' layout keeps its parameters, not the school tables).
  static void EcrireBase(const UString& AChemin, uint32_t AIdentificateur) {
    TSourceAleatoirePropriete LSource([AIdentificateur] { return AIdentificateur; });
    auto LInstanciateur = Nouveau<TInstanciateurScoServeurEssai>();
    TBaseXi* x = nullptr;
    IPtr<TNetBase> n;
    LInstanciateur->Instancier(0, x, n);
    IPtr<IErreur> e;
    n->CreerNouvelleBase(AChemin, {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
    EXPECT_FALSE(e) << MessagesResultat(e);
    n->FermerBase();
    n = nullptr;
    x->Detruire();
  }

  IPtr<TInstanciateurScoServeurEssai> Instanciateur = Nouveau<TInstanciateurScoServeurEssai>();
  IPtr<TListeNetBases> Liste = Nouveau<TListeNetBases>(IPtr<IInstanciateurBase>(Instanciateur));
  IPtr<TInstanciateurGestionEssai> Gestion =
      Nouveau<TInstanciateurGestionEssai>(IPtr<IListeNetBasesEtendue>(Liste));
  IPtr<TFournisseurAuxiliaireServeurEssai> Fournisseur =
      Nouveau<TFournisseurAuxiliaireServeurEssai>();
  IPtr<TGestionDernieresBasesOuvertes> Dernieres =
      Nouveau<TGestionDernieresBasesOuvertes>(nullptr, 20);
  IPtr<TArchivesEssai> Archives = Nouveau<TArchivesEssai>();
  IPtr<IAdminJournalEvenement> Journal;
  TListeProxiesServicesInvocables Proxies;

 private:
  void Ajouter(const TGUID& AGuid, const IPtr<IInterface>& AObjet) {
    FInscriptions.Ajouter(AGuid, AObjet);
  }
  TInscriptionExtensions FInscriptions;
};

}  // namespace tessaron::essai
