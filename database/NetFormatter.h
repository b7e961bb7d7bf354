// TNetFormatter: the binary formatter of base files. Every layout of a base
// file (the current one and the readers of older files) derives from it and
// fills the operations of the base-file level: the file header, the sections
// of the stored data and of the modification commands, the translation of
// stored names, and the class operations through which the formatter
// registry (ListeNetFormatterClass.h) recognises a file and reads its version.
// Every operation has a neutral default (nothing read, nothing written, no
// error, no count of data announced), except the version read and the
// product, which each layout gives.
//
// A layout is a class T deriving from TNetFormatter that inherits its
// constructor and hides the class operations it changes with static members
// of the same names (EncodageClasse, AccepteSignature, NumeroFormat,
// GetProduit); ClasseNetFormatter<T>() is its class reference.
#pragma once

#include <cstdint>
#include <memory>

#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TCustomNetDonnee;
class TCommandeModification;
class TNetFormatter;
class TClasseNetFormatter;

// A class of net formatter (a layout), compared by address; null for none.
using TNetFormatterClass = const TClasseNetFormatter*;

// Frees a formatter that its creator owns (Liberer).
struct TLibererFormateur {
  void operator()(TCustomFormateur* AFormateur) const { AFormateur->Liberer(); }
};
// Drops the one reference that the holder of a counted formatter owns.
struct TRelacherFormateur {
  void operator()(TNetFormatter* AFormateur) const;
};
// A formatter made by a layout's class reference, owned by its holder.
using TNetFormatterPossede = std::unique_ptr<TNetFormatter, TRelacherFormateur>;

struct INetTranslateurNomNetDonnee : public virtual IInterface {
  TS_INTERFACE(INetTranslateurNomNetDonnee, "{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  // The name under which a datum stored as ANom by a base of version AVersion
  // is known today.
  virtual void TraduireNomNetDonnee(const UString& ANom, const TypeVersion& AVersion,
                                    UString& ANomTraduit) = 0;
};

// The operations of the base-file level, after those of IBinaryFormatter.
struct INetFormatter : public virtual IBinaryFormatter {
  TS_INTERFACE(INetFormatter, "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}");
  // Reads the file header and everything in front of the first stored datum.
  virtual void LireEnteteFichier(IPtr<IErreur>& AErreur) = 0;
  // The number of stored data that the header read announces; -1 when the
  // layout announces none.
  virtual int32_t NombreDonneesAnnoncees() = 0;
  // True when a further stored datum follows (its section tag is consumed);
  // false at the end of the file or where the commands begin. A tag that
  // cannot be read raises: it never means that no section follows.
  virtual bool DebutDonnees() = 0;
  // Reads the next stored datum (one that the container holds) and its content.
  virtual void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, IPtr<IErreur>& AErreur) = 0;
  // True when a further modification command follows.
  virtual bool DebutCommandes() = 0;
  // Reads the next modification command, given to the caller.
  virtual void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>& AErreur) = 0;
  // Writes the file header and everything in front of the data.
  virtual void EcrireEnteteFichier(IPtr<IErreur>& AErreur) = 0;
  // Writes one stored datum: its envelope and its content.
  virtual void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, IPtr<IErreur>& AErreur) = 0;
  // Appends one modification command.
  virtual void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) = 0;
};

class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee {
 public:
  TS_CLASSE(TNetFormatter, TBinaryFormatter)
  TS_INTERFACES(INetFormatter, INetTranslateurNomNetDonnee)
  // A formatter over AFlux without container; layouts inherit this
  // constructor. Made through the class reference (Creer, CreerSur).
  TNetFormatter(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux)
      : TBinaryFormatter(AEncodage, APossedeFlux, AFlux) {}

  void LireEnteteFichier(IPtr<IErreur>&) override {}
  int32_t NombreDonneesAnnoncees() override { return -1; }
  bool DebutDonnees() override { return false; }
  void LireNetDonnee(TCustomNetDonnee*&, IPtr<IErreur>&) override {}
  bool DebutCommandes() override { return false; }
  void LireCommande(IPtr<TCommandeModification>&, IPtr<IErreur>&) override {}
  void EcrireEnteteFichier(IPtr<IErreur>&) override {}
  void EcrireNetDonnee(TCustomNetDonnee*, IPtr<IErreur>&) override {}
  void EcrireCommande(TCommandeModification*, IPtr<IErreur>&) override {}
  void TraduireNomNetDonnee(const UString& ANom, const TypeVersion&,
                            UString& ANomTraduit) override {
    ANomTraduit = ANom;
  }

  // Reads the version of the base and the product of the file: 1 when read,
  // any other value when the version could not be read.
  virtual int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) = 0;

  // Class operations, with their defaults. No default product: every layout
  // declares static TypeProduitCorvalis GetProduit().
  // The string encoding of the layout.
  static TypeEncodage EncodageClasse() { return ENC_UTF8; }
  // Whether the file whose first two bytes (little-endian) are ASignature is
  // of this layout; AFormatter reads the file when the layout needs more.
  static bool AccepteSignature(uint16_t, const UString& /*AExtension*/, IFormatter*) {
    return false;
  }
  // The number of the layout; no layout changes it.
  static int32_t NumeroFormat() { return 0; }

  // The file container it works for; nil over another formatter.
  IFichierNetBase* GetFichierNetBase() const { return FFichierNetBase.get(); }

  // The part of the file being read ("en-tête", "table Cours" ...), for the
  // message of a read that fails there: the container names each step of
  // its walk, a layout names the sections it finds within a step.
  const UString& GetPartieLue() const { return FPartieLue; }
  void SetPartieLue(UString APartie) { FPartieLue = std::move(APartie); }

  // Where and why the last LireVersion of this formatter failed (it answers
  // only -1): a layout records the cause and its stream position there.
  int64_t GetPositionEchecVersion() const { return FPositionEchecVersion; }
  const UString& GetCauseEchecVersion() const { return FCauseEchecVersion; }

 protected:
  void NoterEchecVersion(int64_t APosition, UString ACause) {
    FPositionEchecVersion = APosition;
    FCauseEchecVersion = std::move(ACause);
  }

 private:
  friend class TClasseNetFormatter;
  IPtr<IFichierNetBase> FFichierNetBase;
  UString FPartieLue;
  int64_t FPositionEchecVersion = -1;
  UString FCauseEchecVersion;
};

// The class reference of a layout: its class operations and its constructors.
class TClasseNetFormatter {
 public:
  virtual const TClasse& Classe() const = 0;
  virtual TypeEncodage GetEncodage() const = 0;
  virtual bool AccepteSignature(uint16_t ASignature, const UString& AExtension,
                                IFormatter* AFormatter) const = 0;
  virtual int32_t NumeroFormat() const = 0;
  virtual TypeProduitCorvalis GetProduit() const = 0;
  // The class as a binary formatter class (for a network file).
  virtual TBinaryFormatterClass ClasseBinaire() const = 0;

  // A formatter for a file container: the container's network file is
  // switched to the class's encoding, and the formatter works over its
  // stream (not owned), with that encoding. Raises EInvalidOperation when the
  // container has no open file.
  TNetFormatterPossede Creer(IFichierNetBase* AFichierNetBase) const;
  // A formatter of this class over the stream of AFormatter, with its
  // encoding, not owning the stream, without container.
  TNetFormatterPossede CreerSur(IFormatter* AFormatter) const;

 protected:
  ~TClasseNetFormatter() = default;
  virtual IPtr<TNetFormatter> Instancier(TypeEncodage AEncodage, TStream* AFlux) const = 0;
};

template <class T>
class TClasseNetFormatterDe final : public TClasseNetFormatter {
  static_assert(std::is_base_of_v<TNetFormatter, T>);

 public:
  const TClasse& Classe() const override { return T::ClasseStatique(); }
  TypeEncodage GetEncodage() const override { return T::EncodageClasse(); }
  bool AccepteSignature(uint16_t ASignature, const UString& AExtension,
                        IFormatter* AFormatter) const override {
    return T::AccepteSignature(ASignature, AExtension, AFormatter);
  }
  int32_t NumeroFormat() const override { return T::NumeroFormat(); }
  TypeProduitCorvalis GetProduit() const override { return T::GetProduit(); }
  TBinaryFormatterClass ClasseBinaire() const override { return TBinaryFormatterClass::De<T>(); }

 protected:
  IPtr<TNetFormatter> Instancier(TypeEncodage AEncodage, TStream* AFlux) const override {
    return Nouveau<T>(AEncodage, false, AFlux);
  }
};

template <class T>
TNetFormatterClass ClasseNetFormatter() {
  static const TClasseNetFormatterDe<T> LClasse;
  return &LClasse;
}

}  // namespace tessaron
