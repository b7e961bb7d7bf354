// What the external files of a school base share: the folders and options
// of each kind of file (TInfosGenreFichierExterne) and the result of an
// operation on an external file (TResultatFichierExterne: a code and a
// detail), raised as a serialisable exception so that it travels to a
// remote caller.
#pragma once

#include <concepts>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

enum TypeOptionGenreFichierExterne : uint8_t {
  OGFEX_ASynchroniser,
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier
};
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne, 0, 2>;

// The folders of one kind of external file. Owned by the configuration's
// association (created with CreerNonCompte, freed by Detruire).
class TInfosGenreFichierExterne : public TObjetInterfacable {
 public:
  TS_CLASSE(TInfosGenreFichierExterne, TObjetInterfacable)
  TInfosGenreFichierExterne() : TObjetInterfacable(false) {}
  TInfosGenreFichierExterne(uint32_t AGenre, UString ARepertoireRacinePrincipal,
                            UString ASousRepertoireGenre,
                            TypeOptionsGenreFichierExterne AOptions = {})
      : TObjetInterfacable(false),
        FGenre(AGenre),
        FRepertoireRacinePrincipal(std::move(ARepertoireRacinePrincipal)),
        FSousRepertoireGenre(std::move(ASousRepertoireGenre)),
        FOptions(AOptions) {}

  uint32_t Genre() const { return FGenre; }
  const UString& RepertoireRacinePrincipal() const { return FRepertoireRacinePrincipal; }
  const UString& SousRepertoireGenre() const { return FSousRepertoireGenre; }
  TypeOptionsGenreFichierExterne Options() const { return FOptions; }
  void SetGenre(uint32_t A) { FGenre = A; }
  void SetRepertoireRacinePrincipal(const UString& A) { FRepertoireRacinePrincipal = A; }
  void SetSousRepertoireGenre(const UString& A) { FSousRepertoireGenre = A; }
  void SetOptions(TypeOptionsGenreFichierExterne A) { FOptions = A; }
  // The main root folder joined with the kind's sub-folder, made absolute.
  UString RepertoireRacine() const;

 protected:
  ~TInfosGenreFichierExterne() override = default;

 private:
  uint32_t FGenre = 0;
  UString FRepertoireRacinePrincipal;
  UString FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;
};

struct IResultatFichierExterne : public virtual IInterface {
  TS_INTERFACE(IResultatFichierExterne, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}");
  virtual uint8_t GetCode() = 0;
};

// A code and a detail. Its message is the code's ("Erreur indéterminée" for
// a code it does not know), followed by the detail between parentheses when
// there is one; it is a failure unless its code is 0.
class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
 public:
  TS_CLASSE(TResultatFichierExterne, TResultat)
  TS_INTERFACES(IResultatFichierExterne)

  static constexpr uint8_t CodeSucces = 0;
  static constexpr uint8_t CodeIndetermine = 1;
  static constexpr uint8_t CodeFichierAbsent = 2;
  static constexpr uint8_t CodeFichierUtilise = 3;
  static constexpr uint8_t CodeDesynchronise = 4;
  static constexpr uint8_t CodeCopieFlux = 5;
  static constexpr uint8_t CodeArticleInexistant = 6;
  static constexpr uint8_t CodeCreationRepertoires = 7;
  static constexpr uint8_t CodeRenommage = 8;
  static constexpr uint8_t CodeSuppression = 9;

  // The virtual constructor (bool only): code 0, no detail.
  template <std::same_as<bool> B>
  explicit TResultatFichierExterne(B) : TResultat(true) {}
  explicit TResultatFichierExterne(uint8_t ACode = CodeSucces, UString ADetail = {})
      : TResultat(true), FCode(ACode), FDetail(std::move(ADetail)) {}

  // Raises the result of code ACode with detail ADetail as an EResultat.
  [[noreturn]] static void Lever(uint8_t ACode, const UString& ADetail = {});

  uint8_t GetCode() override { return FCode; }
  const UString& Detail() const { return FDetail; }
  UString GetMessage() override;
  bool EstErreur() override { return FCode != CodeSucces; }

  // The content of TResultat, the code as a Cardinal, then the detail. A
  // code read above 255 raises EReadError, the result unchanged.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  uint8_t FCode = CodeSucces;
  UString FDetail;
};

}  // namespace tessaron
