// The errors that the update service returns to its clients. Each travels in
// the binary form of TErreur followed by its own fields, and is read back as
// its own class (every class is declared to the meta-information registry at
// start-up). Their message is their resource text filled with their first
// field.
#pragma once

#include <concepts>
#include <cstdint>

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// The refused content of an answer whose MIME type was not valid.
struct IErreurTypeMimeNonValide : public virtual IInterface {
  TS_INTERFACE(IErreurTypeMimeNonValide, "{78D86EC1-8609-4030-9B20-338C6A8262D1}");
  virtual UString GetContenuReponse() = 0;
};

// An error of the update service with one text field.
class TSvcMajErreurTexte : public TErreur {
 public:
  TS_CLASSE(TSvcMajErreurTexte, TErreur)
  template <std::same_as<bool> B>
  explicit TSvcMajErreurTexte(B ALibererSurDerniereReference)
      : TErreur(ALibererSurDerniereReference) {}
  explicit TSvcMajErreurTexte(UString ATexte) : FTexte(std::move(ATexte)) {}

  const UString& GetTexte() const { return FTexte; }
  // The content of TErreur, then the text.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  UString FTexte;
};

#define TS_ERREUR_SVCMAJ_TEXTE(TNom)                                         \
  class TNom : public TSvcMajErreurTexte {                                   \
   public:                                                                   \
    TS_CLASSE(TNom, TSvcMajErreurTexte)                                      \
    template <std::same_as<bool> B>                                          \
    explicit TNom(B ALibererSurDerniereReference)                            \
        : TSvcMajErreurTexte(ALibererSurDerniereReference) {}                \
    explicit TNom(UString ATexte) : TSvcMajErreurTexte(std::move(ATexte)) {} \
    UString GetMessage() override;                                           \
  }

// "La version %s n'est pas disponible." with the version.
TS_ERREUR_SVCMAJ_TEXTE(TSvcMajErreurVersionInexistante);
// "La version %s est déjà en cours de téléchargement." with the version.
TS_ERREUR_SVCMAJ_TEXTE(TSvcMajErreurVersionEnCours);
// "Le fichier reçu n'est pas correctement signe. Code Erreur : %s" with the code.
TS_ERREUR_SVCMAJ_TEXTE(TSvcMajErreurFichierNonSigne);
// "Un processus en exécution empêche le lancement de l'installation. %s ".
TS_ERREUR_SVCMAJ_TEXTE(TSvcMajErreurInstallation);

// The HTTP connection failed: the text of the journal event of that code.
class TSvcMajErreurConnecWinHttp : public TErreur {
 public:
  TS_CLASSE(TSvcMajErreurConnecWinHttp, TErreur)
  template <std::same_as<bool> B>
  explicit TSvcMajErreurConnecWinHttp(B ALibererSurDerniereReference)
      : TErreur(ALibererSurDerniereReference) {}
  explicit TSvcMajErreurConnecWinHttp(int32_t ACodeErreur) : FCodeErreur(ACodeErreur) {}

  int32_t GetCodeErreur() const { return FCodeErreur; }
  UString GetMessage() override;
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  int32_t FCodeErreur = 0;
};

// An answer of a MIME type that is not valid: the type, and the content
// refused.
class TSvcMajErreurTypeMimeNonValide : public TErreur, public virtual IErreurTypeMimeNonValide {
 public:
  TS_CLASSE(TSvcMajErreurTypeMimeNonValide, TErreur)
  TS_INTERFACES(IErreurTypeMimeNonValide)
  template <std::same_as<bool> B>
  explicit TSvcMajErreurTypeMimeNonValide(B ALibererSurDerniereReference)
      : TErreur(ALibererSurDerniereReference) {}
  TSvcMajErreurTypeMimeNonValide(UString ATypeMime, UString AContenuReponse)
      : FTypeMime(std::move(ATypeMime)), FContenuReponse(std::move(AContenuReponse)) {}

  const UString& GetTypeMime() const { return FTypeMime; }
  UString GetContenuReponse() override { return FContenuReponse; }
  UString GetMessage() override;
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  UString FTypeMime;
  UString FContenuReponse;
};

}  // namespace tessaron
