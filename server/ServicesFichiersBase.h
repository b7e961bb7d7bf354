// The two file services that every base the server opens offers to clients
// and to the administration console, among the base's local proxies:
//  - IServiceFichierParametreUtilisateur (server/ServiceCP_FichierParametreUtilisateur.itf)
//    deletes the file of a user's settings or printing settings, unless that
//    user is connected;
//  - IServiceFichiersHebergementServeur
//  (school/interfaces/settings/ServiceSco_FichiersHebergement.itf)
//    writes the base's next-year preparation file and declares it as a
//    previous year's base.
//
// Both run the caller's request as the user of the current request
// (IGestionUtilisateurConnecte): a settings file is deleted only for the
// caller's own number, an administrator or the super-user; the preparation
// needs a connection allowed to modify the base, or an administrator.
// The next-year preparation manager and the previous years' bases manager
// are found in the service locator; without the first, the preparation is
// not available. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/model/settings/GestionnaireRepertoires.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TNetBase;

// The next-year preparation archive of a loaded base: the base with its
// users' files, the letter models, the web categories, the users base, the
// quizzes, the pupils' school-life documents and the photos named after the
// people, in that order; the descriptor's root carries "PAS_AnneeScolaire",
// the school year of the base's year parameters.
class TConstructeurArchivePreparationAnneeSuivante : public TConstructeurArchiveBaseNebrix {
 public:
  // Nothing owned; both outlive the builder.
  TConstructeurArchivePreparationAnneeSuivante(TBaseXiSco* ABaseXiSco, UString ANomBase);
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }

 private:
  TBaseXiSco* FBaseXiSco;
};

// The place and the writing of the next-year preparation file of a year.
// Registered in the service locator.
struct IGestionBasePreparationAnneeSuivante : public virtual IInterface {
  TS_INTERFACE(IGestionBasePreparationAnneeSuivante, "{E3D21A9A-4AD6-4918-AA20-3E1D7F733EF8}");
  // The path of the preparation file of the school year starting in AAnnee.
  virtual UString GetNomFichierPreparation(int32_t AAnnee) = 0;
  // Writes that file with AConstructeur; raises the existing-file exception
  // when it exists and AEcraser is false, and the builder's errors.
  virtual void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante* AConstructeur,
                                    int32_t AAnnee, bool AEcraser) = 0;
};

// The file of a year is "<folder>/<year>-<year+1>/PreparationAS.zip", the
// folder being the folder manager's "PREPARATIONANNEESUIVANTE"; a replaced
// file goes to "SauvegardeAS" beside it, named by the time of the move
// ("yyyy_mm_dd_hh_nn.zip": a second replacement in the same minute
// overwrites the first). Main thread only.
class TGestionBasePreparationAnneeSuivante : public TObjetInterfacable,
                                             public virtual IGestionBasePreparationAnneeSuivante {
 public:
  TS_CLASSE(TGestionBasePreparationAnneeSuivante, TObjetInterfacable)
  TS_INTERFACES(IGestionBasePreparationAnneeSuivante)
  using THorloge = std::function<TDateTime()>;
  // AGestionnaire may be nil (no folder: "Configuration erronée"); the clock
  // names the replaced files (the local time by default).
  explicit TGestionBasePreparationAnneeSuivante(IPtr<IGestionnaireRepertoire> AGestionnaire,
                                                THorloge AHorloge = {});

  // Raises "Configuration erronée" when the folder is not configured or
  // does not exist.
  UString GetNomFichierPreparation(int32_t AAnnee) override;
  // The existing file raises TExceptionFichierExistant (its last write time)
  // unless AEcraser; replaced, it is moved to "SauvegardeAS" ("Erreur gestion
  // fichier de sauvegarde : %s" when it cannot be). The builder writes
  // beside and renames, so a failed build leaves no partial file.
  void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante* AConstructeur,
                            int32_t AAnnee, bool AEcraser) override;

 private:
  IPtr<IGestionnaireRepertoire> FGestionnaire;
  THorloge FHorloge;
};

// One previous year's base of the server.
struct TypeInfosBaseAnneePrecedente {
  // A braced GUID, also the name of its ".bap" file.
  UString Identifiant;
  UString Nom;
  UString NomBaseChoisie;
  TDateTime DateDebut;
  TDateTime DateFin;
  // MD5 of the ".bap" bytes, 32 upper-case hexadecimal characters.
  UString Empreinte;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  bool BasePreparationAnneeSuivante = false;
};
TS_DECRIRE_RECORD(TypeInfosBaseAnneePrecedente,
                  (Identifiant, Nom, NomBaseChoisie, DateDebut, DateFin, Empreinte, NoVersion,
                   NoSousVersion, NoRelease, BasePreparationAnneeSuivante))
using TArrayInfosBaseAnneePrecedente = std::vector<TypeInfosBaseAnneePrecedente>;

// The previous years' bases of the server. Registered in the service locator.
// An identifier that is not in the list is unknown everywhere: no path is
// ever made from it.
struct IGestionBasesAnneesPrecedentes : public virtual IInterface {
  TS_INTERFACE(IGestionBasesAnneesPrecedentes, "{BC3A8606-9799-47A1-A050-9707C27DFA77}");
  virtual TArrayInfosBaseAnneePrecedente GetListeBases() = 0;
  // Adds the ".bap" bytes AContenu; raises when a base of the same name (no
  // case) exists.
  virtual void AjouterBase(const UString& ANom, const UString& ANomBaseChoisie,
                           const std::vector<uint8_t>& AContenu, bool ABasePreparationAnneeSuivante,
                           TDateTime ADateFin, TDateTime ADateDebut) = 0;
  virtual void SupprimerBase(const UString& AIdentifiant) = 0;
  // The ".bap" bytes, or with AConvertir the stored base at the running
  // version (the ".bap" rewritten first when the base is older); empty for
  // an unknown identifier.
  virtual std::vector<uint8_t> GetContenuBase(const UString& AIdentifiant, bool AConvertir) = 0;
  virtual bool GetInfosBase(const UString& AIdentifiant, UString& ANom, TypeVersion& AVersion,
                            UString& AEmpreinte) = 0;
  // The ".bap" path; empty for an unknown identifier.
  virtual UString GetNomFichierBase(const UString& AIdentifiant) = 0;
  // Declares the preparation file of AAnnee as a previous year's base;
  // with AEcraser, a base already declared for that year is replaced.
  virtual void DeclarerBasePreparationAnneeSuivante(int32_t AAnnee, bool AEcraser) = 0;
};

// The special authorisations of the methods and the client types of the
// proxies of both services.
inline constexpr uint32_t KAutorisationsFichierParametreUtilisateur = 12;
inline constexpr uint32_t KAutorisationsFichiersHebergement = 8;
inline constexpr uint32_t KTypesDeClientFichiersHebergement = 10;

// Creates both services of the base ABase (its stored form ANetBase) and
// declares their proxies on AListe; each service lives as long as its proxy.
// Nothing is owned; the base and its stored form outlive the list's proxies.
void CreerServicesFichiersBaseServeur(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                      TNetBase* ANetBase);

// The user of the current request (IGestionUtilisateurConnecte), as the
// server set it for the order being run: whether one is logged, and whether
// it is the super-user or an administrator of the current data server.
// Without a user of the request both answer false.
bool DemandeurLogue();
bool DemandeurAdministrateur();

// The school year of ABase, as the calendar year of its first date.
int32_t AnneeScolaireDeLaBase(TBaseXiSco* ABase);

}  // namespace tessaron
