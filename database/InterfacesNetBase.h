// The interfaces around a stored base (TNetBase, NetBase.h): what it offers
// to others (IBaseDeDonnees, IControleBase), what the kind of base gives it
// (its personalisation, IPersonnalisationNetBase, and the optional
// collaborators: lock outcomes, backups, compaction, skeleton, patchers,
// checks around reads and writes, debug, initialiser) and what the
// container reads from during a read (IFournisseurFluxLecture). A caller that
// implements or calls one of them needs only this header; what the base
// tells of itself and what its container asks of it are in InfosNetBase.h.
#pragma once

#include <cstdint>
#include <vector>

#include "database/Type_ModeOuvertureFichier.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TGestionnaireInvocateursMultiples;
struct IContexteSerialisation;
struct IErreur;
struct IFichierNetBase;
struct IListeNetFormatterClass;
struct IProgression;
struct ISessionDeTravail;
struct TypeVersion;

// Lines of trace of a minimal stream (SqueletteNetFichier.h).
using TTraceFluxMinimal = std::vector<UString>;

// The open modes tried in turn.
using TypeModesOuverture = std::vector<TypeModeOuvertureFichier>;

// --- What a stored base offers to others.

struct IBaseDeDonnees : public virtual IInterface {
  TS_INTERFACE(IBaseDeDonnees, "{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}");
  virtual bool AvecNumero() = 0;
  virtual bool AvecTransaction() = 0;
  // False when a flush is already requested; otherwise marks it.
  virtual bool DemanderFlush() = 0;
  // Clears the request and forces unwritten data to disk; a physical write
  // failure closes the base and raises EExceptionArretServeurNecessaire.
  virtual void Flush() = 0;
};

struct IControleBase : public virtual IInterface {
  TS_INTERFACE(IControleBase, "{1CD102C6-5150-4AA3-910F-4811F606704D}");
  virtual bool GetSuiviModifications() = 0;
  virtual void SetSuiviModifications(bool AValeur) = 0;
  virtual bool GetDiffusionModifications() = 0;
  // Sets the second switch; turning it on refreshes the skeleton.
  virtual void SetSqueletteActif(bool AValeur) = 0;
};

// --- Collaborators given by the kind of base (all optional).

// Told the outcome of every attempt to open the base file.
struct IGestionResultatVerrouillageFichier : public virtual IInterface {
  TS_INTERFACE(IGestionResultatVerrouillageFichier, "{0D7B8E8C-4B0B-4E59-9C51-5C0F0C2B7A11}");
  // AMode failed; AModeSuivant is the next mode tried (GOF_Aucun after the last).
  virtual void EchecOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode,
                              IFichierNetBase* AFichier, TypeModeOuvertureFichier AModeSuivant) = 0;
  virtual void SuccesOuverture(TNetBase* ABase, TypeModeOuvertureFichier AMode) = 0;
};

// Asked, once the file is open for writing, whether to give up in favour of
// a backup; ATexte is the reason carried by the exception.
struct IRecuperationBackup : public virtual IInterface {
  TS_INTERFACE(IRecuperationBackup, "{5E0B3B7A-0C1F-4D3E-8B7E-2A9F1E6C4D21}");
  virtual bool AbandonnerPourBackup(const UString& ANomFichier, UString& ATexte) = 0;
};

// Compacts a base file whose commands cannot be applied after a conversion.
struct ICompactageNetBase : public virtual IInterface {
  TS_INTERFACE(ICompactageNetBase, "{9B3C6E21-7F4A-4C1D-A2E8-3D5B6F7A8C31}");
  virtual bool Compacter(const UString& ANomFichier, TypeProduitCorvalis AProduit,
                         IProgression* AProgression, const TypeVersion& AVersionFichier) = 0;
};

// The skeleton of the base's file and the answers to download requests.
struct IGestionSqueletteNetBase : public virtual IInterface {
  TS_INTERFACE(IGestionSqueletteNetBase, "{68F6CA5E-6AD7-45C0-9042-3164C148E769}");
  // Builds the skeleton again from the base's file; none when that fails.
  virtual void ReconstruireSquelette() = 0;
  // The answer to a client's fingerprints (AEmpreintes, empty for none) for
  // the named data (ANomsDonnees, empty for the whole base): the minimal
  // stream, or the complete one (AFluxComplet true). ATrace may be nil.
  virtual void FabriquerFlux(const std::vector<uint8_t>& AEmpreintes,
                             const std::vector<UString>& ANomsDonnees,
                             std::vector<uint8_t>& AReponse, TTraceFluxMinimal* ATrace,
                             bool& AFluxComplet) = 0;
};

struct IListePatcheursNetBase : public virtual IInterface {
  TS_INTERFACE(IListePatcheursNetBase, "{BD5E26DF-2A99-4072-BA44-994F44BDC297}");
  // Runs the patchers in list order; AForce runs the conversion ones.
  virtual void Executer(TNetBase* ABase, bool AForce, IPtr<IErreur>& ARapport) = 0;
};

// The check that the personalisation runs after the patches.
struct IControleApresPatchs : public virtual IInterface {
  TS_INTERFACE(IControleApresPatchs, "{E4A1C2B3-6D5F-4A78-9B0C-2F3E4D5A6B61}");
  virtual bool DoitControler() = 0;
  virtual void Controler(IPtr<IErreur>& AErreur) = 0;
};

// Given the error of every read and write.
struct IDebugNetBase : public virtual IInterface {
  TS_INTERFACE(IDebugNetBase, "{1F6B3C5D-8E2A-4B97-A0C4-7D9E1F2A3B71}");
  virtual void RecevoirErreur(TNetBase* ABase, const IPtr<IErreur>& AErreur) = 0;
};

struct IControleurPostLecture : public virtual IInterface {
  TS_INTERFACE(IControleurPostLecture, "{A8D2F4E6-1C3B-4D5E-8F70-9B1A2C3D4E81}");
  // May raise EExceptionAbandonLecture (the read goes on with its error) or
  // any other exception (the read fails).
  virtual void ControlerApresLecture(TNetBase* ABase, IPtr<IErreur>& AErreur) = 0;
};

struct IControleurPreEcriture : public virtual IInterface {
  TS_INTERFACE(IControleurPreEcriture, "{B9E3A5F7-2D4C-4E6F-9081-AC2B3D4E5F91}");
  // Raises to stop the write.
  virtual void ControlerAvantEcriture(TNetBase* ABase) = 0;
};

// Fills a base that is not read from a file (TerminerLecture).
struct IInitialiseurNetBase : public virtual IInterface {
  TS_INTERFACE(IInitialiseurNetBase, "{C0F4B6A8-3E5D-4F70-A192-BD3C4E5F6A02}");
  virtual void Initialiser(TNetBase* ABase) = 0;
};

// What the kind of base decides for its stored form.
struct IPersonnalisationNetBase : public virtual IInterface {
  TS_INTERFACE(IPersonnalisationNetBase, "{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}");
  virtual void CreerContexteSerialisation(TNetBase* ABase,
                                          IPtr<IContexteSerialisation>& AContexte) = 0;
  virtual void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) = 0;
  // The modes tried when a caller gives none.
  virtual void GetModesOuvertureParDefaut(TNetBase* ABase, TypeModesOuverture& AModes) = 0;
  virtual void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire,
                                     TNetBase* ABase, IPtr<ISessionDeTravail>& ASession,
                                     IControleBase* AControle) = 0;
  virtual void GetListePatcheurs(TNetBase* ABase, IPtr<IListePatcheursNetBase>& AListe) = 0;
  virtual void GetControleApresPatchs(TNetBase* ABase, IPtr<IControleApresPatchs>& AControle) = 0;
  virtual void ApresVider(TNetBase* ABase) = 0;
  // The stored data were made again for another version (the in-memory base
  // keeps what was read): the kind of base adds its own stored data again.
  virtual void ApresInstancierNetDonnees(TNetBase* ABase) = 0;
  // Publishes the base for the server; refuses a second published base.
  virtual void PublierBase(TNetBase* ABase) = 0;
  virtual void DepublierBase(TNetBase* ABase) = 0;
  virtual void AvantFermeture(TNetBase* ABase) = 0;
  virtual void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) = 0;
  // The verifiable of the in-memory base, or none.
  virtual IPtr<IInterface> CreerVerifiable(TBaseXi* ABase) = 0;
  virtual bool NouvelIdentifiantSurEnregistrerSous() = 0;
};

// --- Read providers: what the container reads from during a read.

struct IFournisseurFluxLecture : public virtual IInterface {
  TS_INTERFACE(IFournisseurFluxLecture, "{9D8C2F1C-8C9D-4605-9FC1-1A874942EE6A}");
  // Puts the stream to read in the container's place.
  virtual void InstallerFlux(IFichierNetBase* AFichier) = 0;
  // Gives the container its own network file back.
  virtual void RestaurerFlux(IFichierNetBase* AFichier) = 0;
};

}  // namespace tessaron
