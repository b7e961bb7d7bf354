// The super user's password file: when the server is administrable through
// the web, the super user's stored password (its encrypted bytes, exactly as
// the users base keeps them) is copied into a file of the product's common
// data folder, rewritten whenever a user of the users base is modified;
// another reader takes it back once and deletes it.
//
// The folder is made 0700 and the file 0600; the file is written beside
// under a temporary name and renamed, so that a reader never sees half of
// it. The password is never journalled. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

struct IGestionParametresServiceWebAdmin;
struct IInformationApplication;
struct IServeur;

struct IFichierMDPSPRPourServiceNT : public virtual IInterface {
  TS_INTERFACE(IFichierMDPSPRPourServiceNT, "{D8C12315-7A94-4160-907F-26147D195320}");
  // The file's bytes into AMotDePasse (comparison mode 0), then the file is
  // deleted: true. Without a file, or on any failure, the empty password
  // and false.
  virtual bool LireEtSupprimer(TypeMotDePasseChiffre& AMotDePasse) = 0;
  // Writes AMotDePasse's encrypted bytes; failures are silent.
  virtual void Ecrire(const TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// "D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-<major>-<minor>", no extension.
UString NomFichierMDPSPR(const TypeVersion& AVersion);
// That name in the common data folder of AInformation (depth 1); empty
// without one.
UString CheminFichierMDPSPR(const IPtr<IInformationApplication>& AInformation);

class TFichierMDPSPRPourServiceNT : public TObjetInterfacable,
                                    public virtual IFichierMDPSPRPourServiceNT {
 public:
  TS_CLASSE(TFichierMDPSPRPourServiceNT, TObjetInterfacable)
  TS_INTERFACES(IFichierMDPSPRPourServiceNT)
  // The file lies in the common data folder of AInformation (depth 1).
  explicit TFichierMDPSPRPourServiceNT(const IPtr<IInformationApplication>& AInformation);
  // The file's full path, given (tests).
  explicit TFichierMDPSPRPourServiceNT(UString AFichier);

  bool LireEtSupprimer(TypeMotDePasseChiffre& AMotDePasse) override;
  void Ecrire(const TypeMotDePasseChiffre& AMotDePasse) override;
  const UString& Fichier() const { return FFichier; }

 private:
  UString FFichier;
};

// Follows the users-base changes of the data server: a modification of the
// users table, while web administration is on, writes the super user's
// stored password (when he exists).
class TFichierMDPSPRPourServiceNTServeur : public TFichierMDPSPRPourServiceNT {
 public:
  TS_CLASSE(TFichierMDPSPRPourServiceNTServeur, TFichierMDPSPRPourServiceNT)
  using TSourceBaseUtilisateurs = std::function<TBaseXiUTI*()>;
  // AServeur: whose event manager announces the changes (nil: none
  // followed); AWebAdmin nil: web administration off. ABaseUtilisateurs:
  // the registered users base when unset.
  TFichierMDPSPRPourServiceNTServeur(UString AFichier, IPtr<IServeur> AServeur,
                                     IPtr<IGestionParametresServiceWebAdmin> AWebAdmin,
                                     TSourceBaseUtilisateurs ABaseUtilisateurs = {});
  TFichierMDPSPRPourServiceNTServeur(const IPtr<IInformationApplication>& AInformation,
                                     IPtr<IServeur> AServeur,
                                     IPtr<IGestionParametresServiceWebAdmin> AWebAdmin);
  ~TFichierMDPSPRPourServiceNTServeur() override;

  void SurChangementBaseUtilisateurs(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                                     uint32_t AIdent);

 private:
  void Abonner(bool AAbonner);

  IPtr<IServeur> FServeur;
  IPtr<IGestionParametresServiceWebAdmin> FWebAdmin;
  TSourceBaseUtilisateurs FBaseUtilisateurs;
};

}  // namespace tessaron
