// TNetDatabaseFormatter: the layout of a whole base in one file. The file
// container (TFichierNetBase) drives it in file order:
//   - the file header: signature (Word), file version (always 1) and header
//     variant (0 to 4, 3 written), then by variant the writer product, the
//     version of the base and the 48-byte base header (count of data
//     sections, flags, base identifier);
//   - "PARAM", a 32-bit byte count, the parameter blocks of the container;
//   - one section per stored datum: "DATA", stored name, class name, a
//     32-bit byte count, the datum's content;
//   - the modification commands appended since: "CMD", a 32-bit byte count,
//     the command as an object of the commands strategy, written under its
//     short type name.
// Every count read is checked against the bytes left before anything is
// allocated or skipped; every failure of the header and of the sections is
// an EExceptionLectureStream with the layout's own message. The content of
// a section (parameter blocks, a datum, a command) is read through a
// formatter over that section's bytes alone: nothing it asks for beyond its
// count comes from the next section (a datum gets its own read error, the
// parameters and a command fail). Section counts are filled in after their
// content, also when the content raises.
//
// A base read from a stream (state 11) is emptied once the header has given
// it the version read, before the parameters.
//
// A data section that no stored datum reads is skipped with a warning,
// unless the base asks to keep it (IConservationSectionsNetBase): then its
// bytes, name and class are kept in a datum of their own, registered in the
// base in their place, and written back unchanged by the next full write.
//
// The layout also walks a file for its skeleton (IParcoursSquelette) and
// writes a file back from a skeleton (INetFormatterMonoFichier). Its
// descendants (ListeNetFormatterClassSco.h) fix the signature, the product,
// the encoding and whether the base header is present.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/NetFormatter.h"
#include "database/SqueletteNetFichier.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TNetBase;
class TFichierNetBase;

TS_RESOURCESTRING(RS_FormatBaseEnteteFichier, u"Erreur lecture Entete FEnteteNetFichier");
TS_RESOURCESTRING(RS_FormatBaseEnteteBase, u"Erreur lecture Entete FEnteteNetBase");
TS_RESOURCESTRING(RS_FormatBaseSignatureInconnue, u"Erreur lecture Entete Signature inconnue");
TS_RESOURCESTRING(RS_FormatBaseVersionNonRaisonnable,
                  u"Erreur lecture Entete version non raisonnable");
TS_RESOURCESTRING(RS_FormatBaseSignatureParametres,
                  u"Erreur lecture Entete signature parametres incorrectes");
TS_RESOURCESTRING(RS_FormatBaseTailleParametres, u"Erreur lecture Entete taille lue et écrites");
TS_RESOURCESTRING(RS_FormatBaseDonneeInconnue,
                  u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être "
                  u"normal)");
TS_RESOURCESTRING(RS_FormatBaseTablesManquantes,
                  u"Nombre de tables lues inférieur au nombre de tables écrites");
TS_RESOURCESTRING(RS_FormatBaseTailleDonnee,
                  u"Différence de taille écrite et lue de la netdonnee %s");
TS_RESOURCESTRING(RS_FormatBaseLireCommande, u"LireCommande %s : Erreur chargement");
TS_RESOURCESTRING(RS_FormatBaseCommandeNonDeclaree, u"Classe %s non déclarée pour les commandes");

// The most characters of the base identifier in the base header.
inline constexpr int32_t KLongueurMaxIdentifiantBase = 38;

// The product that a product name of the older headers stands for (whole
// name, case ignored); PCV_NONASSIGNE for any other name.
TypeProduitCorvalis ProduitDeNomEntete(const UString& ANom);

// The skeleton operations of a layout that holds a whole base in one file.
struct INetFormatterMonoFichier : public virtual IInterface {
  TS_INTERFACE(INetFormatterMonoFichier, "{69B3AB68-746F-4C08-974B-942B77638AE8}");
  // The skeleton of the whole file (sections cut by ADecoupeur, when given);
  // the stream position is put back. Raises the header's and sections'
  // read errors.
  virtual std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(
      IDecoupeurDonneesBrutes* ADecoupeur) = 0;
  // Writes into ACible the file that ASquelette describes (built over this
  // formatter's stream): the elements whose kind is in AGenres (every kind
  // for the empty set), without the data sections named in AExclus, whose
  // count leaves the base header too. The stream position is put back. A
  // copy short of bytes raises EExceptionEcritureFichier.
  virtual void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette,
                                     IBinaryFormatter* ACible, TypeGenresElementSquelette AGenres,
                                     const std::vector<UString>& AExclus) = 0;
};

// Implemented by a stored base that keeps the data sections it cannot read
// yet (stored tables without a stored form in this version).
struct IConservationSectionsNetBase : public virtual IInterface {
  TS_INTERFACE(IConservationSectionsNetBase, "{9DEF2CC8-B3BE-4E09-B13A-A5ECCF8D735D}");
  // True when a data section of stored name ANom, which no stored datum
  // reads, is kept as read and written back by the next full write.
  virtual bool ConserverSection(const UString& ANom) = 0;
};

// A data section kept as read: its stored name, its class name and its
// bytes, written back unchanged. Registered in the base that owns it.
class TNetDonneeConservee final : public TCustomNetDonnee {
 public:
  TS_CLASSE(TNetDonneeConservee, TCustomNetDonnee)
  TNetDonneeConservee(UString ANom, UString ANomClasse, std::vector<uint8_t> AOctets)
      : TCustomNetDonnee(nullptr, nullptr, 0, std::move(ANom)),
        FNomClasse(std::move(ANomClasse)),
        FOctets(std::move(AOctets)) {}

  const UString& GetNomClasse() const { return FNomClasse; }
  const std::vector<uint8_t>& GetOctets() const { return FOctets; }
  void SetContenu(UString ANomClasse, std::vector<uint8_t> AOctets) {
    FNomClasse = std::move(ANomClasse);
    FOctets = std::move(AOctets);
  }

  // The layout fills the bytes itself: nothing is read through the datum.
  void LireEntete(IFormatter*, IPtr<IErreur>&) override {}
  void LireDonnee(IFormatter*, IPtr<IErreur>&) override {}
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter*, IPtr<IErreur>&) override {}
  int64_t EstimerTailleStockee(TypeEncodage) override {
    return static_cast<int64_t>(FOctets.size());
  }

 private:
  UString FNomClasse;
  std::vector<uint8_t> FOctets;
};

class TNetDatabaseFormatter : public TNetFormatter,
                              public virtual IParcoursSquelette,
                              public virtual INetFormatterMonoFichier {
 public:
  TS_CLASSE(TNetDatabaseFormatter, TNetFormatter)
  TS_INTERFACES(IParcoursSquelette, INetFormatterMonoFichier)
  using TNetFormatter::TNetFormatter;

  // Class operations: the signature written and accepted, the product.
  static uint16_t Signature() { return 0; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeProduitCorvalis GetProduit() { return PCV_NONASSIGNE; }

  // The same, asked of a formatter; each descendant gives its class's.
  virtual uint16_t SignatureClasse() const { return Signature(); }
  virtual TypeProduitCorvalis ProduitClasse() const { return GetProduit(); }
  // Whether the header carries the writer product, the version and the
  // base header after its first 4 bytes.
  virtual bool AvecEnteteNetBase() const { return true; }

  // The header only, from offset 0, the position put back: the product of
  // the class and the version read; 1, or -1 when the header cannot be read.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override;
  // The header and the parameters section. The base's identifier and flags
  // and the version read are given to the base (a change of version
  // rebuilds its stored data: nothing of them is kept across).
  void LireEnteteFichier(IPtr<IErreur>& AErreur) override;
  int32_t NombreDonneesAnnoncees() override;
  // Raises "Nombre de tables lues ..." when no section follows and fewer
  // were read than the header announced.
  bool DebutDonnees() override;
  // An unknown stored name is a warning in AErreur; a datum's own read
  // failure is AErreur too; a size that differs raises.
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, IPtr<IErreur>& AErreur) override;
  bool DebutCommandes() override;
  // Creates only a declared command class (written under its short name).
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>& AErreur) override;
  // Writes header variant 3 with the program's version. Raises
  // EExceptionEcritureFichier when a write fails.
  void EcrireEnteteFichier(IPtr<IErreur>& AErreur) override;
  // A datum's own write failure is AErreur; other failures go on.
  void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, IPtr<IErreur>& AErreur) override;
  // At the end of the stream. Raises EExceptionEcritureCommande.
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override;

  // --- Skeletons.
  void ParcourirSquelette(TConstructeurSquelette& AConstructeur) override;
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(
      IDecoupeurDonneesBrutes* ADecoupeur) override;
  void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, IBinaryFormatter* ACible,
                             TypeGenresElementSquelette AGenres,
                             const std::vector<UString>& AExclus) override;

  // Command classes are written under their short type names.
  int32_t EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) override;
  IPtr<IMetaInfo> LireMetaInfo() override;

  // What the last header read or written holds.
  const TypeEnteteNetFichier& GetEnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& GetEnteteNetBase() const { return FEnteteNetBase; }
  const TypeVersion& GetVersionLue() const { return FVersion; }
  TypeProduitCorvalis GetProduitEcrivain() const { return FProduitEcrivain; }
  uint32_t GetFlags() const;
  UString GetIdentifiantBase() const;

 protected:
  // The header (and, unless AEnteteSeule, the parameters section), for the
  // base or, with AConstructeur, for a skeleton.
  void LireEntete(TConstructeurSquelette* AConstructeur, bool AEnteteSeule, IPtr<IErreur>& AErreur);

 private:
  void LireSectionDonnee(TConstructeurSquelette* AConstructeur, TCustomNetDonnee*& ANetDonnee,
                         IPtr<IErreur>& AErreur);
  void LireSectionCommande(TConstructeurSquelette* AConstructeur,
                           IPtr<TCommandeModification>& ACommande);
  // Runs ALecture over a formatter of this one's settings whose stream ends
  // with the ATaille bytes at the position (ATaille within what is left) and
  // stands at their start: a copy of them, or for a large section out of a
  // stream in memory, this stream's own bytes cut at the section's end. This
  // stream then stands after the bytes ALecture consumed, also when it
  // raises.
  void LireSectionBornee(int32_t ATaille,
                         const std::function<void(TNetDatabaseFormatter&)>& ALecture);
  // The rest of the header by variant, up to the end of the base header.
  void LireSuiteEntete();
  void LireVersionNumeros(int32_t ANombre);
  // Keeps the ATaille bytes at the position as the section ANom (in
  // AExistante when the base keeps one already), placed after the last read.
  TCustomNetDonnee* ConserverSection(TNetBase* ABase, TCustomNetDonnee* AExistante,
                                     const UString& ANom, const UString& AClasse, int32_t ATaille);
  INetBaseFichier* NetBase() const;
  TFichierNetBase* Conteneur() const;
  UString NomBase() const;

  TypeEnteteNetFichier FEnteteNetFichier;
  TypeEnteteNetBase FEnteteNetBase;
  TypeVersion FVersion;
  TypeProduitCorvalis FProduitEcrivain = PCV_NONASSIGNE;
  int32_t FNombreLues = 0;
  // The last datum read, after which a kept section takes its place.
  TCustomNetDonnee* FDerniereLue = nullptr;
  // The next meta-information read must be a declared command class.
  bool FCommandeAttendue = false;
};

}  // namespace tessaron
