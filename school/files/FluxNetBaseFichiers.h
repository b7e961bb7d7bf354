// The stream descriptions of the files that clients fetch from the server or
// send to it besides the base itself (see protocol/TransfertFlux.h): user
// parameter files, previous years' bases, bases and archived bases by file
// name, next-year preparation files, files for a hosted server and base
// archives. Each starts with the fields of TInfosFlux; the fields follow in
// the order declared, written as the formatter writes them: bytes, 32-bit
// integers and cardinals, dates as 8-byte reals, texts, enumerations as
// cardinals. Everything read comes from a client: an enumeration out of
// range, a count the remaining bytes cannot hold, a short read raise
// EReadError. The handlers (server/GestionsFluxFichiers.h) check the asking
// connection; nothing here is trusted.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "protocol/TransfertFlux.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

// A user's parameter file, either way. "Transfert des paramètres
// utilisateur en cours..."
class TInfosFluxParametresUtilisateur : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxParametresUtilisateur, TInfosFlux)
  explicit TInfosFluxParametresUtilisateur(bool ALibererSurDerniereReference,
                                           bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override;

  // 0 a user of the users base (NumeroUtilisateur0), 1 a teacher
  // (NumeroUtilisateur1).
  uint8_t GenreUtilisateur = 0;
  uint32_t NumeroUtilisateur0 = 0;
  uint32_t NumeroUtilisateur1 = 0;
  TypeProduitCorvalis Produit = PCV_NONASSIGNE;
  TypeGenreBaseDemandeePourConnexion GenreBase = GBDPC_Nul;
  // The previous year's base with GBDPC_BaseAnneePrecedente.
  UString IdentifiantBase;
};

// A previous year's base asked by a client. "Transfert de la base en cours..."
class TInfosProductionFluxBaseAnneePrecedente : public TInfosFlux {
 public:
  TS_CLASSE(TInfosProductionFluxBaseAnneePrecedente, TInfosFlux)
  explicit TInfosProductionFluxBaseAnneePrecedente(bool ALibererSurDerniereReference,
                                                   bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override;

  UString Identifiant;
  // The digest of the copy the client holds.
  UString Empreinte;
  bool SansEnregistrerOuverture = false;
};

// The answer: with Inchangee, nothing was sent and no digest given.
class TInfosFluxBaseAnneePrecedenteProduit : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxBaseAnneePrecedenteProduit, TInfosFlux)
  explicit TInfosFluxBaseAnneePrecedenteProduit(bool ALibererSurDerniereReference,
                                                bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  UString Identifiant;
  UString Nom;
  bool Inchangee = false;
  UString Empreinte;
};

// A ".bap" sent by a client to be added as a previous year's base.
class TInfosExploitationFluxBaseAnneePrecedente : public TInfosFlux {
 public:
  TS_CLASSE(TInfosExploitationFluxBaseAnneePrecedente, TInfosFlux)
  explicit TInfosExploitationFluxBaseAnneePrecedente(bool ALibererSurDerniereReference,
                                                     bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  UString Nom;
  UString NomBaseChoisie;
  TDateTime PremierJour;
  TDateTime DernierJour;
};

// A base, or the base of an archive, by its path on the server. "Transfert
// de la base en cours..."
class TInfosProductionFluxBaseArchivee : public TInfosFlux {
 public:
  TS_CLASSE(TInfosProductionFluxBaseArchivee, TInfosFlux)
  explicit TInfosProductionFluxBaseArchivee(bool ALibererSurDerniereReference,
                                            bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override;

  UString Chemin;
  TypeGenreBaseDemandeePourConnexion GenreBase = GBDPC_Nul;
};

class TInfosFluxBaseArchiveProduit : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxBaseArchiveProduit, TInfosFlux)
  explicit TInfosFluxBaseArchiveProduit(bool ALibererSurDerniereReference,
                                        bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The name of the base file sent (the entry's for an archive).
  UString NomBase;
  // The file's last modification, "dd/mm/yyyy hh:mm".
  UString DateFichier;
  UString Chemin;
};

// The next-year preparation file of a year. Its progress text is its own,
// not transmitted.
class TInfosProductionFluxBasePreparationAnneeSuivante : public TInfosFlux {
 public:
  TS_CLASSE(TInfosProductionFluxBasePreparationAnneeSuivante, TInfosFlux)
  explicit TInfosProductionFluxBasePreparationAnneeSuivante(bool ALibererSurDerniereReference,
                                                            bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override { return MessageTransfert; }

  int32_t Annee = 0;
  UString MessageTransfert;
};

// The archive of the published base with the annexed files of a set
// (EnsembleEnCardinal); sent without compression. "Transfert archive base..."
class TInfosFluxArchiveBase : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxArchiveBase, TInfosFlux)
  explicit TInfosFluxArchiveBase(bool ALibererSurDerniereReference, bool ASansCompression = true)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override;

  uint32_t FichiersAnnexes = 0;
};

// Files sent to a hosted server to complete its base. "Transfert fichier
// hébergement..."
class TInfosFluxFichierHebergement : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxFichierHebergement, TInfosFlux)
  explicit TInfosFluxFichierHebergement(bool ALibererSurDerniereReference,
                                        bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  UString GetMessageTransfert() override;
};

// The answer: the number of entries restored; without compression.
// "Transfert archive base..."
class TInfosFluxExploiteFichierHebergement : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxExploiteFichierHebergement, TInfosFlux)
  explicit TInfosFluxExploiteFichierHebergement(bool ALibererSurDerniereReference,
                                                bool ASansCompression = true)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  UString GetMessageTransfert() override;

  int32_t NombreEntrees = 0;
};

// The next-year preparation archive of the published base. "Preparation zip
// année suivante..."
class TInfosFluxZipPreparationAnneeSuivante : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxZipPreparationAnneeSuivante, TInfosFlux)
  explicit TInfosFluxZipPreparationAnneeSuivante(bool ALibererSurDerniereReference,
                                                 bool ASansCompression = false)
      : TInfosFlux(ALibererSurDerniereReference, ASansCompression) {}
  UString GetMessageTransfert() override;
};

// Declares the eleven descriptions to the meta-information registry, in the
// order above (the units declare them at load; declaring again is harmless).
void DeclarerInfosFluxFichiers();

}  // namespace tessaron
