// Results, errors and serialisable exceptions.
//
// An operation reports its outcome as a result (IResultat): a message, whether
// it is an error or a cancellation, and sub-results, so that an operation on
// many records reports every partial failure in one tree. A result becomes an
// exception (EResultat) when it must interrupt the caller.
//
// Serialisable exceptions (EExceptionSerialisable and its family) cross a
// formatter as objects: their class's meta-information name, then their
// content. The reading side creates the exception through the instanciator of
// its class and raises it again with Relancer(), which throws a copy of the
// object as its own C++ class. A new class of the family declares itself with
// TS_CLASSE_EXCEPTION in its body (or TS_DECLARER_EXCEPTION_SERIALISABLE when
// it adds nothing) and TS_DECLARER_CLASSE_SERIALISABLE in its source, and must
// be default-constructible so that a reader can create it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class EResultat;

struct IResultat : public virtual IInterface {
  TS_INTERFACE(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual UString GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t GetNombreResultats() = 0;
  // The direct sub-results, in order.
  virtual const std::vector<IPtr<IResultat>>& GetResultats() = 0;
  // The whole tree below this result, in pre-order.
  virtual std::vector<IPtr<IResultat>> GetTousLesResultats() = 0;
  // A new exception carrying this result, for the caller to raise.
  virtual std::unique_ptr<EResultat> CreerException() = 0;
  // Appends a sub-result; nil is ignored.
  virtual void AjouterResultat(const IPtr<IResultat>& AResultat) = 0;
  // Appends this result to AResultatParent's sub-results; nothing when it is nil.
  virtual void AjouterDans(const IPtr<IResultat>& AResultatParent) = 0;
};

struct IResultatAvecTitre : public virtual IInterface {
  TS_INTERFACE(IResultatAvecTitre, "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual UString GetTitre() = 0;
};

struct IErreur : public virtual IResultat {
  TS_INTERFACE(IErreur, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Appends this error to AErreur's sub-results, AErreur being first created
  // as a TErreur with the message ATitre when it is nil.
  virtual void CumulerDansErreur(IPtr<IErreur>& AErreur, const UString& ATitre) = 0;
};

// Accumulates an optional error: nothing when AErreurSource is nil.
void CumulerDansErreur(const IPtr<IErreur>& AErreurSource, IPtr<IErreur>& AErreur,
                       const UString& ATitre);

struct IExceptionAvecResultat : public virtual IInterface {
  TS_INTERFACE(IExceptionAvecResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}");
  virtual IPtr<IResultat> GetResultat() const = 0;
};

// Marks a failure that requires the server to stop.
struct IArretServeurNecessaire : public virtual IInterface {
  TS_INTERFACE(IArretServeurNecessaire, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};

// ---------------------------------------------------------------------------
// Results: always freed by reference counting, whatever their creator asks.

class TResultat : public TObjetSerialisable, public virtual IResultat {
 public:
  TS_CLASSE(TResultat, TObjetSerialisable)
  TS_INTERFACES(IResultat)
  explicit TResultat(bool = true) : TObjetSerialisable(true) {}

  UString GetMessage() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  int32_t GetNombreResultats() override { return static_cast<int32_t>(FResultats.size()); }
  const std::vector<IPtr<IResultat>>& GetResultats() override { return FResultats; }
  std::vector<IPtr<IResultat>> GetTousLesResultats() override;
  std::unique_ptr<EResultat> CreerException() override;
  void AjouterResultat(const IPtr<IResultat>& AResultat) override;
  void AjouterDans(const IPtr<IResultat>& AResultatParent) override;

  // The number of sub-results, then each as an object.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  std::vector<IPtr<IResultat>> FResultats;
};

// A result whose descendants give a title.
class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
 public:
  TS_CLASSE(TResultatAvecTitre, TResultat)
  TS_INTERFACES(IResultatAvecTitre)
  using TResultat::TResultat;
  UString GetTitre() override { return {}; }
};

class TErreur_ : public TResultat, public virtual IErreur {
 public:
  TS_CLASSE(TErreur_, TResultat)
  TS_INTERFACES(IErreur)
  using TResultat::TResultat;
  bool EstErreur() override { return true; }
  void CumulerDansErreur(IPtr<IErreur>& AErreur, const UString& ATitre) override;
};

class TErreur : public TErreur_ {
 public:
  TS_CLASSE(TErreur, TErreur_)
  // The virtual constructor (bool only: a text never converts to it).
  template <std::same_as<bool> B>
  explicit TErreur(B) : TErreur_(true) {}
  explicit TErreur(UString AMessage = {}) : TErreur_(true), FMessage(std::move(AMessage)) {}

  UString GetMessage() override { return FMessage; }
  // The content of TResultat, then the message.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  UString FMessage;
};

class TErreurAnnulation : public TErreur {
 public:
  TS_CLASSE(TErreurAnnulation, TErreur)
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

// ---------------------------------------------------------------------------
// Serialisable exceptions.

class EExceptionSerialisable;

namespace detail {
template <class E>
IInterface* FabriquerException(bool) {
  return static_cast<IInterface*>(new E());
}
template <class E>
constexpr auto FabriqueException() -> IInterface* (*)(bool) {
  if constexpr (!std::is_abstract_v<E> && std::is_default_constructible_v<E>)
    return &FabriquerException<E>;
  else
    return nullptr;
}
}  // namespace detail

// Inside the body of a serialisable exception class, in a public section: its
// class reference with its original name, and Relancer, which raises a copy as
// this very class. It changes no access.
#define TS_CLASSE_EXCEPTION(ENom, EBase)                                                    \
  using Parent = EBase;                                                                     \
  static const ::tessaron::TClasse& ClasseStatique() {                                      \
    static const ::tessaron::TClasse LClasse{                                               \
        u## #ENom, &EBase::ClasseStatique(), ::tessaron::detail::FabriqueException<ENom>(), \
        &::tessaron::EExceptionSerialisable::DeclarerInstanciateursClasse};                 \
    return LClasse;                                                                         \
  }                                                                                         \
  const ::tessaron::TClasse& Classe() const override {                                      \
    return ClasseStatique();                                                                \
  }                                                                                         \
  const char16_t* NomClasse() const noexcept override {                                     \
    return u## #ENom;                                                                       \
  }                                                                                         \
  [[noreturn]] void Relancer() const override {                                             \
    throw *this;                                                                            \
  }

// A serialisable exception class that adds nothing but its class.
#define TS_DECLARER_EXCEPTION_SERIALISABLE(ENom, EBase) \
  class ENom : public EBase {                           \
   public:                                              \
    TS_CLASSE_EXCEPTION(ENom, EBase)                    \
    using EBase::EBase;                                 \
  }

// An exception whose class and message travel through a formatter. Its
// IInterface does not count: the exception mechanism owns a raised exception,
// the reader owns one it has read (LireException).
class EExceptionSerialisable : public Exception,
                               public TObjetSansComptage,
                               public virtual IFSTout,
                               public virtual IAvecMetaInfoClasse {
 public:
  using Parent = TObjetSansComptage;
  static const TClasse& ClasseStatique();
  virtual const TClasse& Classe() const { return ClasseStatique(); }
  const char16_t* NomClasse() const noexcept override { return u"EExceptionSerialisable"; }
  // Raises a copy of this exception as its own class.
  [[noreturn]] virtual void Relancer() const { throw *this; }
  TS_INTERFACES(IFSTout, IAvecMetaInfoClasse)
 public:
  explicit EExceptionSerialisable(UString AMessage = {}) : Exception(std::move(AMessage)) {}

  // The message.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Class-level: attaches a TInstanciateurExceptionSerialisable of the class.
  static void DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse);
};

// Creates exceptions through their class's default constructor (an empty
// message, no result).
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
 public:
  TS_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
  using TCustomInstanciateur::TCustomInstanciateur;
  IInterface* Instancier() override;
};

// Reads one object: the serialisable exception it is, owned by the caller, or
// null when it is none (what was read is freed).
std::unique_ptr<EExceptionSerialisable> LireException(IFormatter* AFormatter,
                                                      TCustomFormatSerialisation* AFormat);

class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EExceptionSerialisableAvecTitre, EExceptionSerialisable)
  explicit EExceptionSerialisableAvecTitre(UString AMessage = {}, UString ATitre = {})
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  const UString& Titre() const { return FTitre; }
  // The message, then the title.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  UString FTitre;
};

// A result raised as an exception; its message is the result's.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
 public:
  TS_CLASSE_EXCEPTION(EResultat, EExceptionSerialisable)
  TS_INTERFACES(IExceptionAvecResultat)
  explicit EResultat(IPtr<IResultat> AResultat = nullptr);

  IPtr<IResultat> GetResultat() const override { return FResultat; }
  // Appends the current result to AResultat's sub-results, then carries AResultat.
  void AjouterResultatParent(const IPtr<IResultat>& AResultat);

  // The message, then the result as an object.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  IPtr<IResultat> FResultat;
};

TS_DECLARER_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat);

// Failures of reading and writing the base.
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat);

enum TypeCauseAbandonLecture : uint8_t {
  PasDErreur,
  VersionUlterieure,
  ResterSilencieux,
  CausePreRenseignee,
  ErreurInconnue
};
TS_DECRIRE_ENUM(TypeCauseAbandonLecture, PasDErreur, VersionUlterieure, ResterSilencieux,
                CausePreRenseignee, ErreurInconnue)

class EExceptionAbandonLecture : public EExceptionNet {
 public:
  TS_CLASSE_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)
  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IPtr<IResultat> AErreur);

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const UString& Titre() const { return FTitre; }
  void AffecterMessageEtTitre(const UString& AMessage, const UString& ATitre);
  // The message and title that the cause calls for.
  virtual void DeterminerMessageEtTitreSelonCause();

 protected:
  TypeCauseAbandonLecture FCause = PasDErreur;
  UString FTitre;
};

class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
 public:
  TS_CLASSE_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
  EExceptionAbandonLectureVersionUlterieure() = default;
  EExceptionAbandonLectureVersionUlterieure(TypeVersion AVersionLue, IPtr<IResultat> AErreur,
                                            bool ACommandeMAJ, bool AEnConsult,
                                            UString AURLSiteWeb);

  const TypeVersion& VersionLue() const { return FVersionLue; }
  const UString& URLSiteWeb() const { return FURLSiteWeb; }
  // "Mettez à jour %s !" and the version to install, through the application information.
  void DeterminerMessageEtTitreSelonCause() override;

 private:
  TypeVersion FVersionLue;
  UString FURLSiteWeb;
  bool FCommandeMAJ = false;
  bool FEnConsult = false;
};

class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
 public:
  TS_CLASSE_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
  EExceptionAbandonPourRecuperationBackup() = default;
  EExceptionAbandonPourRecuperationBackup(UString ANomFichierBackup, IPtr<IResultat> AErreur)
      : EExceptionNet(std::move(AErreur)), FNomFichierBackup(std::move(ANomFichierBackup)) {}
  const UString& NomFichierBackup() const { return FNomFichierBackup; }

 private:
  UString FNomFichierBackup;
};

class EExceptionArretServeurNecessaire : public EExceptionNet,
                                         public virtual IArretServeurNecessaire {
 public:
  TS_CLASSE_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)
  TS_INTERFACES(IArretServeurNecessaire)
  using EExceptionNet::EExceptionNet;
};

TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionNet);
TS_DECLARER_EXCEPTION_SERIALISABLE(EExceptionControlePreEcriture, EExceptionNet);

// The result's message, then for each sub-result: the separator, with
// AAvecTitres its title and CR LF when it has one, and its message.
UString TexteResultat(const IPtr<IResultat>& AResultat, bool AAvecTitres,
                      const UString& ASeparateur);
// The result's message, then, when it has sub-results, an empty line,
// "Détail :" and one line per sub-result (its message); empty for nil.
UString TexteResultatAvecDetail(const IPtr<IResultat>& AResultat);

}  // namespace tessaron
