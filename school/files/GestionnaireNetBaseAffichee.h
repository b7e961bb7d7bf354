// The displayed-base manager: every replacement, creation, save and close of
// the base in service (rank 0 of the list of open bases) goes through it. It
// holds the sequence of each operation (progress, closing and removing the
// previous base, retrying from a backup); the file work is done by
// auxiliaries behind small interfaces, which an instanciator installs (the
// server's set: AuxiliairesBaseServeur.h). Whatever would talk to a user
// goes through IIHMGestionFichier; the server's TIHMGestionFichierADistance
// shows nothing and raises every reported error as a serialisable exception
// that travels back to the remote caller.
//
// A manager lives for one operation; the unit operations below make one,
// run it and free it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/NetBase.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CvPatience.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/ListeNetBases.h"

namespace tessaron {

// The options of a read of the displayed base.
enum TypeOptionLireBase : uint8_t {
  // Never save the base under a new name after reading it.
  OLB_NePasEnregistrerSous,
  // The save under a new name may overwrite an existing file.
  OLB_ForcerEnregistrerSousForce,
  // A save under a new name needed without a name given raises
  // EExceptionGFADDemandeEnregistrerSous.
  OLB_ExceptionSurDemandeEnregistrerSous,
  // The base is put in its forced-conversion state before reading.
  OLB_MiseEtatConversionForcee,
  // The base's display events are silenced while reading.
  OLB_DesactiverMessagesMetiersBase
};
using TypeOptionsLireBase = TEnsemble<TypeOptionLireBase, 0, 7>;

// A reported error of a file operation: its message and its title.
class EExceptionGestionFichierADistance : public EExceptionSerialisableAvecTitre {
 public:
  TS_CLASSE_EXCEPTION(EExceptionGestionFichierADistance, EExceptionSerialisableAvecTitre)
  using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre;
};

// A read needs a save under a new name that was not given: the caller reads
// again with one.
class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance {
 public:
  TS_CLASSE_EXCEPTION(EExceptionGFADDemandeEnregistrerSous, EExceptionGestionFichierADistance)
  using EExceptionGestionFichierADistance::EExceptionGestionFichierADistance;
};

// The user dialogue of the file operations.
struct IIHMGestionFichier : public virtual IInterface {
  TS_INTERFACE(IIHMGestionFichier, "{7A6C9C9C-E15C-413A-A5A0-CDE78008B88D}");
  // A progress object for an operation, or nil.
  virtual IPtr<IProgression> DebuterProgression(const UString& AMessage, uint32_t AOptions) = 0;
  virtual int32_t PoserQuestion(const UString& AMessage, const UString& ATitre,
                                uint32_t AOptions) = 0;
  virtual void AfficherErreur(const UString& AMessage, const UString& ATitre) = 0;
  // The file to write or to read; false when the choice is refused.
  virtual bool ChoisirFichierEnregistrement(UString& ANomFichier, const UString& AExtension,
                                            const UString& AFiltre, const UString& ATitre,
                                            const UString& ARepertoire) = 0;
  virtual bool ChoisirFichierOuverture(UString& ANomFichier, const UString& AExtension,
                                       const UString& AFiltre, const UString& ATitre,
                                       const UString& ARepertoire) = 0;
};

// The server's dialogue: no progress, every question answered 0, every error
// raised as EExceptionGestionFichierADistance, every file choice answered
// with its file name (empty unless the code that made it set one).
class TIHMGestionFichierADistance : public TObjetInterfacable, public virtual IIHMGestionFichier {
 public:
  TS_CLASSE(TIHMGestionFichierADistance, TObjetInterfacable)
  TS_INTERFACES(IIHMGestionFichier)
  explicit TIHMGestionFichierADistance(UString ANomFichier = {})
      : TObjetInterfacable(true), FNomFichier(std::move(ANomFichier)) {}

  const UString& GetNomFichier() const { return FNomFichier; }
  void SetNomFichier(const UString& ANomFichier) { FNomFichier = ANomFichier; }

  IPtr<IProgression> DebuterProgression(const UString&, uint32_t) override { return nullptr; }
  int32_t PoserQuestion(const UString&, const UString&, uint32_t) override { return 0; }
  [[noreturn]] void AfficherErreur(const UString& AMessage, const UString& ATitre) override;
  bool ChoisirFichierEnregistrement(UString& ANomFichier, const UString&, const UString&,
                                    const UString&, const UString&) override;
  bool ChoisirFichierOuverture(UString& ANomFichier, const UString&, const UString&, const UString&,
                               const UString&) override;

 private:
  UString FNomFichier;
};

// --- The auxiliaries (results: done, or false for a refusal).

struct IEnregistrerBase : public virtual IInterface {
  TS_INTERFACE(IEnregistrerBase, "{E3AA421B-1887-444B-A095-FB8F855E85EF}");
  virtual bool Enregistrer(TNetBase* ABase, IProgression* AProgression) = 0;
};

struct IEnregistrerSous : public virtual IInterface {
  TS_INTERFACE(IEnregistrerSous, "{67B93AA1-8020-48AB-818A-E35C49D0C693}");
  // ATitre: the dialogue's title (a default when empty); AForcer: the given
  // file is taken even when it exists.
  virtual bool EnregistrerSous(TNetBase* ABase, const UString& ATitre, bool AForcer,
                               const UString& ANomFichier, IProgression* AProgression,
                               const UString& ARepertoire) = 0;
};

struct ICreerCopieBase : public virtual IInterface {
  TS_INTERFACE(ICreerCopieBase, "{3F73691A-A48A-4EA9-9467-D8886FC788C1}");
  // ARepertoire: the folder offered, then that of the copy.
  virtual bool CreerUneCopie(TNetBase* ABase, UString& ARepertoire) = 0;
  // Copies the open base to ANomFichier; AMessage: why not.
  virtual bool CopierVers(TNetBase* ABase, const UString& ANomFichier, UString& AMessage) = 0;
};

struct IGestionFermetureBase : public virtual IInterface {
  TS_INTERFACE(IGestionFermetureBase, "{3AD6AA66-CBA4-4B5E-932F-0E3E5EA837BD}");
  // Whether the base may be closed (saving it first when needed).
  virtual bool GestionConfirmationFermeture(TNetBase* ABase, bool AQuitterApplication) = 0;
  virtual bool FermerBase(TNetBase* ABase, bool AEcrireParametresUtilisateurSiNecessaire) = 0;
};

struct ILireBase : public virtual IInterface {
  TS_INTERFACE(ILireBase, "{577738FD-22EE-43A7-A32F-E685C9383453}");
  virtual bool LireBase(TNetBase* ABase, const UString& ANomFichier, TypeOptionsLireBase AOptions,
                        const UString& ANomFichierEnregistrerSous, IProgression* AProgression) = 0;
};

struct ICreerBase : public virtual IInterface {
  TS_INTERFACE(ICreerBase, "{24AE47FB-4976-4DDB-BA7A-FB9471D6CAC0}");
  // ANomFichierOuRepertoire: the file to create, or the folder to offer.
  virtual bool CreerBase(TNetBase* ABase, IParametrageCreationBase* AParametrage,
                         IProgression* AProgression, const UString& ANomFichierOuRepertoire) = 0;
};

// The provider of the creation parameters of a base made without them.
struct IGestionParametresCreationBase : public virtual IInterface {
  TS_INTERFACE(IGestionParametresCreationBase, "{F4F28F06-79DD-4459-8021-6A2038EA4899}");
  // A new parameters object.
  virtual IPtr<IInterface> CreerParametres() = 0;
  // Whether the filled parameters are accepted.
  virtual bool AccepterParametres(IParametrageCreationBase* AParametrage) = 0;
};

// --- The manager.

class TGestionnaireNetBaseAffichee {
 public:
  // The rank of the displayed base.
  static constexpr int32_t KRang = 0;

  TGestionnaireNetBaseAffichee(IPtr<IListeNetBasesEtendue> AListeNetBases,
                               IPtr<IIHMGestionFichier> AIHMGestionFichier);
  TGestionnaireNetBaseAffichee(const TGestionnaireNetBaseAffichee&) = delete;
  TGestionnaireNetBaseAffichee& operator=(const TGestionnaireNetBaseAffichee&) = delete;

  IIHMGestionFichier* GetIHMGestionFichier() const { return FIHMGestionFichier.get(); }
  IListeNetBasesEtendue* GetListeNetBases() const { return FListeNetBases.get(); }

  IPtr<IEnregistrerBase> AuxEnregistrerBase;
  IPtr<IEnregistrerSous> AuxEnregistrerSous;
  IPtr<ICreerCopieBase> AuxCreerCopieBase;
  IPtr<IGestionFermetureBase> AuxGestionFermetureBase;
  IPtr<ILireBase> AuxLireBase;
  IPtr<ICreerBase> AuxCreerBase;
  IPtr<IGestionParametresCreationBase> AuxGestionParametresCreationBase;

  // The in-memory base of the displayed base; nil without list or base.
  TBaseXi* GetBaseXi() const;

  bool Enregistrer();
  // ARepertoire: the folder offered, then that of the copy.
  bool CreerUneCopie(UString& ARepertoire);
  // Under a name chosen through the dialogue.
  bool EnregistrerBaseSous(const UString& ARepertoire);
  // Under ANouveauFichier, overwriting it.
  bool EnregistrerBaseSousForce(const UString& ANouveauFichier);
  bool GestionConfirmationFermeture(bool AQuitterApplication);
  // True without base; false when the close is refused (the base stays).
  bool FermerBaseAvecConfirmation(bool AQuitterApplication);
  // True without base; false for a base that was not loaded (removed all the same).
  bool FermerBaseElementaire(bool AEcrireParametresUtilisateurSiNecessaire);
  // Reads ANomFichier as the displayed base; a failed read leaves no base.
  bool LireBase(const UString& ANomFichier, UString& ATracesDebug,
                const UString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptions);
  // Creates a new base file as the displayed base; without parameters they
  // come from AuxGestionParametresCreationBase, which must give an
  // IParametrageCreationBase.
  bool CreerBase(IParametrageCreationBase* AParametrage, const UString& ANomFichierOuRepInitial);

 private:
  TNetBase* NetBase() const;
  bool FermerBase(bool AEcrireParametresUtilisateurSiNecessaire);
  bool LireBaseUneFois(const UString& ANomFichier, const UString& ANomFichierEnregistrerSous,
                       TypeOptionsLireBase AOptions, bool ARecuperationPermise, UString& ABackup);

  IPtr<IListeNetBasesEtendue> FListeNetBases;
  IPtr<IIHMGestionFichier> FIHMGestionFichier;
};

// Makes the managers of the displayed base.
struct IInstanciateurGestionNetBaseAffichee : public virtual IInterface {
  TS_INTERFACE(IInstanciateurGestionNetBaseAffichee, "{B9E7E6AC-C135-4759-9B0A-17EC3318CBB9}");
  // A new manager for AIHM (the instanciator's own dialogue when nil), its
  // auxiliaries installed; owned by the caller.
  virtual std::unique_ptr<TGestionnaireNetBaseAffichee> Instancier(
      IPtr<IIHMGestionFichier> AIHM) = 0;
};

class TInstanciateurGestionNetBaseAffichee : public TObjetInterfacable,
                                             public virtual IInstanciateurGestionNetBaseAffichee {
 public:
  TS_CLASSE(TInstanciateurGestionNetBaseAffichee, TObjetInterfacable)
  TS_INTERFACES(IInstanciateurGestionNetBaseAffichee)
  TInstanciateurGestionNetBaseAffichee(IPtr<IIHMGestionFichier> AIHM, uint8_t AOptions,
                                       IPtr<IListeNetBasesEtendue> AListeNetBases,
                                       IPtr<IInformationApplication> AInformationApplication);

  std::unique_ptr<TGestionnaireNetBaseAffichee> Instancier(IPtr<IIHMGestionFichier> AIHM) override;

  uint8_t GetOptions() const { return FOptions; }
  IInformationApplication* GetInformationApplication() const {
    return FInformationApplication.get();
  }

 protected:
  // Fills the manager's auxiliaries; nothing here.
  virtual void InstallerAuxiliaires(IIHMGestionFichier* AIHM, IListeNetBasesEtendue* AListe,
                                    TGestionnaireNetBaseAffichee& AGestionnaire);

 private:
  IPtr<IIHMGestionFichier> FIHM;
  uint8_t FOptions;
  IPtr<IListeNetBasesEtendue> FListeNetBases;
  IPtr<IInformationApplication> FInformationApplication;
};

// The instanciator registered in the service locator; nil when none.
IPtr<IInstanciateurGestionNetBaseAffichee> ExtensionInstanciateurGestionNetBaseAffichee();

// --- Unit operations: each makes a manager for AIHM through the registered
// instanciator, runs one operation and frees the manager. Without
// instanciator the saves raise EInvalidOperation, the closes answer false.

bool EnregistrerBaseAffichee(IPtr<IIHMGestionFichier> AIHM);
bool EnregistrerBaseAfficheeSousForce(const UString& ANomFichier, IPtr<IIHMGestionFichier> AIHM);
bool FermerBaseAfficheeAvecConfirmation(bool AQuitterApplication, IPtr<IIHMGestionFichier> AIHM);
bool FermerBaseAfficheeElementaire(bool AEcrireParametresUtilisateurSiNecessaire,
                                   IPtr<IIHMGestionFichier> AIHM);
// 0 read (ABaseXi the new base), 1 the read failed, 2 the previous base
// could not be closed (nothing read).
int32_t LireBaseAffichee(const UString& ANomFichier, IPtr<IIHMGestionFichier> AIHM,
                         const UString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptions,
                         TBaseXi*& ABaseXi, UString& ATracesDebug);
bool CreerBaseAffichee(IPtr<IIHMGestionFichier> AIHM, IParametrageCreationBase* AParametrage,
                       const UString& ANomFichierOuRepertoire, TBaseXi*& ABaseXi);

}  // namespace tessaron
