// The orientations file, its typed reading and its import.
#include "school/base/Orientations.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "database/ArticlesInitiauxSansService.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/interfaces/life/ServiceSco_Option.h"
#include "school/interfaces/life/ServiceSco_Orientation.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OrientationsTropGrand,
                  u"Fichier des orientations trop volumineux (%d octets)");
TS_RESOURCESTRING(RS_OrientationsIllisible, u"Fichier des orientations illisible : %s");
TS_RESOURCESTRING(RS_OrientationsAbsent, u"Fichier des orientations absent : %s");
// Used only by the import, which treats a missing file as information; ChargerORIENTATIONS raises
// RS_OrientationsAbsent for the same condition.
TS_RESOURCESTRING(RS_OrientationsAbsentIgnore,
                  u"Fichier des orientations absent (%s) : aucune orientation importée");
TS_RESOURCESTRING(RS_OrientationsRacine,
                  u"Fichier des orientations : racine ORIENTATIONS attendue, %s trouvée");
TS_RESOURCESTRING(RS_OrientationsIndice, u"Indice hors limites : %d (%d éléments)");
TS_RESOURCESTRING(RS_OrientationsServiceAbsent, u"Service absent : %s");
// The arguments are the file, the position reached in the document and the error message, in that
// order.
TS_RESOURCESTRING(RS_OrientationsImportInterrompu,
                  u"Import des orientations interrompu (%s, %s) : %s");

namespace orientations_xml {

using TDocumentPartage = std::shared_ptr<TDocumentXML>;

// A node of the document; the document lives as long as any of its nodes.
class TNoeudLie : public TObjetInterfacable {
 public:
  TS_CLASSE(TNoeudLie, TObjetInterfacable)
  TNoeudLie(TDocumentPartage ADocument, TNoeudXML ANoeud)
      : TObjetInterfacable(true), FDocument(std::move(ADocument)), FNoeud(ANoeud) {}

 protected:
  UString Lire(const char16_t* ANom) const { return FNoeud.Attribut(ANom); }
  void Ecrire(const char16_t* ANom, const UString& AValeur) { FNoeud.SetAttribut(ANom, AValeur); }

  TDocumentPartage FDocument;
  // A handle on a node of the shared document, so a value written through Ecrire ends up in the
  // text that EnregistrerTexte produces.
  TNoeudXML FNoeud;
};

// The element children named ANomItem, bound as TItem, in document order.
// The list is taken once and kept up to date by Ajouter and Inserer.
template <class IItem, class TItem>
class TCollectionLiee : public TNoeudLie {
 public:
  // Text, comments and elements with other names are skipped, so indices count matching children
  // only. FNomItem keeps the pointer and not a copy of the text: pass a literal.
  TCollectionLiee(TDocumentPartage ADocument, TNoeudXML ANoeud, const char16_t* ANomItem)
      : TNoeudLie(std::move(ADocument), ANoeud), FNomItem(ANomItem) {
    for (TNoeudXML c = FNoeud.PremierFils(); c; c = c.FrereSuivant())
      if (c.TypeNoeud() == ELEMENT_NODE && c.Nom() == FNomItem) FItems.push_back(c);
  }

 protected:
  int32_t Nombre() const { return static_cast<int32_t>(FItems.size()); }
  // Indices start at 0. Each call makes a new object over the same node, and a collection object
  // takes its own list of children when it is made. Children added through one object are
  // therefore not seen by another that already exists for that node; keep one object while adding.
  IPtr<IItem> Item(int32_t AIndice) {
    if (AIndice < 0 || AIndice >= Nombre())
      throw ERangeError(Format(RS_OrientationsIndice, {int64_t{AIndice}, int64_t{Nombre()}}));
    return Nouveau<TItem>(FDocument, FItems[static_cast<size_t>(AIndice)]);
  }
  // Only a negative index is refused; one past the end appends. With 2 items, Inserer(5) is
  // brought back to 2 and adds the third.
  IPtr<IItem> Inserer(int32_t AIndice) {
    if (AIndice < 0)
      throw ERangeError(Format(RS_OrientationsIndice, {int64_t{AIndice}, int64_t{Nombre()}}));
    const size_t i = std::min(static_cast<size_t>(AIndice), FItems.size());
    // The existing item is passed as the reference node so that the document and FItems keep the
    // same order. The node is created before the list changes, so a failure here leaves the list
    // as it was.
    const TNoeudXML n = i < FItems.size() ? FNoeud.CreerFils(ELEMENT_NODE, FNomItem, FItems[i])
                                          : FNoeud.CreerFils(ELEMENT_NODE, FNomItem);
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(i), n);
    return Nouveau<TItem>(FDocument, n);
  }

 private:
  const char16_t* FNomItem;
  std::vector<TNoeudXML> FItems;
};

// The leaf of the tree. The classes are defined from leaf to root because a collection creates its
// items with Nouveau<TItem>, which needs the complete item type.
class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION
    : public TNoeudLie,
      public virtual IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION {
 public:
  TS_CLASSE(TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION, TNoeudLie)
  TS_INTERFACES(IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION)
  using TNoeudLie::TNoeudLie;
  UString GetLibelle() override { return Lire(u"Libelle"); }
  void SetLibelle(const UString& v) override { Ecrire(u"Libelle", v); }
  UString GetLibelle2() override { return Lire(u"Libelle2"); }
  void SetLibelle2(const UString& v) override { Ecrire(u"Libelle2", v); }
  UString GetLibelle3() override { return Lire(u"Libelle3"); }
  void SetLibelle3(const UString& v) override { Ecrire(u"Libelle3", v); }
};

using TCollectionOptions = TCollectionLiee<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION,
                                           TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION>;

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE
    : public TCollectionOptions,
      public virtual IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE {
 public:
  // TNoeudLie is named as the parent because the collection template in between declares no
  // TS_CLASSE of its own.
  TS_CLASSE(TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE, TNoeudLie)
  TS_INTERFACES(IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE)
  TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE(TDocumentPartage d, TNoeudXML n)
      : TCollectionOptions(std::move(d), n, u"OPTION") {}
  UString GetLibelle() override { return Lire(u"Libelle"); }
  void SetLibelle(const UString& v) override { Ecrire(u"Libelle", v); }
  int32_t GetCount() override { return Nombre(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Get_Item(int32_t i) override {
    return Item(i);
  }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Add() override {
    // An index equal to the count makes Inserer append.
    return Inserer(Nombre());
  }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Insert(int32_t i) override {
    return Inserer(i);
  }
};

using TCollectionSpecialites = TCollectionLiee<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
                                               TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE>;

// Cycle and Nature are kept as raw text at this level; the import turns the first into a TypeCycle
// and looks the second up by its label.
class TXMLORIENTATIONS_NIVEAU_ORIENTATION : public TCollectionSpecialites,
                                            public virtual IXMLORIENTATIONS_NIVEAU_ORIENTATION {
 public:
  TS_CLASSE(TXMLORIENTATIONS_NIVEAU_ORIENTATION, TNoeudLie)
  TS_INTERFACES(IXMLORIENTATIONS_NIVEAU_ORIENTATION)
  TXMLORIENTATIONS_NIVEAU_ORIENTATION(TDocumentPartage d, TNoeudXML n)
      : TCollectionSpecialites(std::move(d), n, u"SPECIALITE") {}
  UString GetLibelle() override { return Lire(u"Libelle"); }
  void SetLibelle(const UString& v) override { Ecrire(u"Libelle", v); }
  UString GetCycle() override { return Lire(u"Cycle"); }
  void SetCycle(const UString& v) override { Ecrire(u"Cycle", v); }
  UString GetNature() override { return Lire(u"Nature"); }
  void SetNature(const UString& v) override { Ecrire(u"Nature", v); }
  int32_t GetCount() override { return Nombre(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Get_Item(int32_t i) override {
    return Item(i);
  }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Add() override { return Inserer(Nombre()); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Insert(int32_t i) override {
    return Inserer(i);
  }
};

using TCollectionOrientations =
    TCollectionLiee<IXMLORIENTATIONS_NIVEAU_ORIENTATION, TXMLORIENTATIONS_NIVEAU_ORIENTATION>;

class TXMLORIENTATIONS_NIVEAU : public TCollectionOrientations,
                                public virtual IXMLORIENTATIONS_NIVEAU {
 public:
  TS_CLASSE(TXMLORIENTATIONS_NIVEAU, TNoeudLie)
  TS_INTERFACES(IXMLORIENTATIONS_NIVEAU)
  TXMLORIENTATIONS_NIVEAU(TDocumentPartage d, TNoeudXML n)
      : TCollectionOrientations(std::move(d), n, u"ORIENTATION") {}
  UString GetLibelle() override { return Lire(u"Libelle"); }
  void SetLibelle(const UString& v) override { Ecrire(u"Libelle", v); }
  int32_t GetCount() override { return Nombre(); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Get_Item(int32_t i) override { return Item(i); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Add() override { return Inserer(Nombre()); }
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Insert(int32_t i) override { return Inserer(i); }
};

using TCollectionNiveaux = TCollectionLiee<IXMLORIENTATIONS_NIVEAU, TXMLORIENTATIONS_NIVEAU>;

// The root of the tree, and the only class here that can write the document out: EnregistrerTexte
// returns all of it, with the changes made through any descendant, as UTF-8.
class TXMLORIENTATIONS : public TCollectionNiveaux, public virtual IXMLORIENTATIONS {
 public:
  TS_CLASSE(TXMLORIENTATIONS, TNoeudLie)
  TS_INTERFACES(IXMLORIENTATIONS)
  TXMLORIENTATIONS(TDocumentPartage d, TNoeudXML n)
      : TCollectionNiveaux(std::move(d), n, u"NIVEAU") {}
  UString GetVERSION() override { return Lire(u"VERSION"); }
  void SetVERSION(const UString& v) override { Ecrire(u"VERSION", v); }
  int32_t GetCount() override { return Nombre(); }
  IPtr<IXMLORIENTATIONS_NIVEAU> Get_Item(int32_t i) override { return Item(i); }
  IPtr<IXMLORIENTATIONS_NIVEAU> Add() override { return Inserer(Nombre()); }
  IPtr<IXMLORIENTATIONS_NIVEAU> Insert(int32_t i) override { return Inserer(i); }
  std::string EnregistrerTexte() override { return VersUtf8(FDocument->Xml()); }
};

constexpr const char16_t* KRacine = u"ORIENTATIONS";

// Both the reader and NouveauORIENTATIONS end here, so a root object always stands on an
// ORIENTATIONS element. The name must match exactly; a document without a root is reported with an
// empty name.
IPtr<IXMLORIENTATIONS> Lier(TDocumentPartage ADocument) {
  // Taken before ADocument is moved from below.
  const TNoeudXML LRacine = ADocument->DocumentElement();
  if (!LRacine || LRacine.Nom() != KRacine)
    throw EXMLDocError(Format(RS_OrientationsRacine, {LRacine ? LRacine.Nom() : UString()}));
  return Nouveau<TXMLORIENTATIONS>(std::move(ADocument), LRacine);
}

}  // namespace orientations_xml

IPtr<IXMLORIENTATIONS> LireORIENTATIONS(std::string_view AOctets) {
  // Checked here as well as in ChargerORIENTATIONS because callers may pass bytes that never came
  // from a file.
  if (AOctets.size() > KTailleMaximaleOrientations)
    throw EConvertError(Format(RS_OrientationsTropGrand, {static_cast<int64_t>(AOctets.size())}));
  auto LDocument = std::make_shared<TDocumentXML>();
  LDocument->ChargerOctets(AOctets);
  return orientations_xml::Lier(std::move(LDocument));
}

IPtr<IXMLORIENTATIONS> ChargerORIENTATIONS(const UString& AFichier) {
  const std::string LChemin = VersUtf8(AFichier);
  struct stat e {};
  // Only a regular file is accepted: a directory or a pipe has no size that could be used for the
  // limit and the buffer below.
  if (SystemeFichiers().EtatChemin(LChemin, &e) != 0 || !S_ISREG(e.st_mode))
    throw EStreamError(Format(RS_OrientationsAbsent, {AFichier}));
  const uintmax_t LTaille = static_cast<uintmax_t>(e.st_size);
  // Refused before anything is read.
  if (LTaille > KTailleMaximaleOrientations)
    throw EConvertError(Format(RS_OrientationsTropGrand, {static_cast<int64_t>(LTaille)}));
  // O_CLOEXEC keeps the descriptor from being inherited by a program started meanwhile.
  TDescripteurFichier f(SystemeFichiers().Ouvrir(LChemin, O_RDONLY | O_CLOEXEC));
  std::string s(static_cast<size_t>(LTaille), '\0');
  // A failed opening and a failed reading give the same error; the descriptor must be tested
  // before it is read. The size asked for is the one measured above, so bytes added since then are
  // not read.
  if (!f.Valide() || !LireTout(f.Get(), s.data(), s.size()))
    throw EStreamError(Format(RS_OrientationsIllisible, {AFichier}));
  return LireORIENTATIONS(s);
}

// Gives an empty root, without levels and without a VERSION, to be filled through Add and the
// setters.
IPtr<IXMLORIENTATIONS> NouveauORIENTATIONS() {
  auto LDocument = std::make_shared<TDocumentXML>();
  LDocument->Nouveau(orientations_xml::KRacine);
  return orientations_xml::Lier(std::move(LDocument));
}

// Returns a reference to one string shared by the whole process: assigning to it redirects every
// later import, and emptying it restores the default path.
UString& FichierOrientationsEssai() {
  static UString LFichier;
  return LFichier;
}

UString FichierOrientations() {
  const UString& e = FichierOrientationsEssai();
  // The name is appended without a separator, so the directory has to end with one.
  return e.empty() ? TPath::RepertoireExecutable() + u"Orientations.xml" : e;
}

// --- The import.

namespace import_orientations {

// The natures have no label index: a walk.
template <class T, class F>
uint32_t Chercher(TXiClientServeur<T>* t, F ACondition) {
  // 0 means not found, for a missing table as for a missing label; the import then goes to the
  // service to create the record.
  if (!t) return 0;
  T r;
  // Ranks run from 1 to the count inclusive. An article that cannot be read is skipped and does
  // not end the search.
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

// Raises instead of returning null, so that callers can chain Creer directly. It is called only
// when a record has to be created: a file whose contents are all in the base needs none of the
// services.
template <class I>
IPtr<I> Service(TBaseXiSco* ABase) {
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s) throw EInvalidOperation(Format(RS_OrientationsServiceAbsent, {UString(I::NomInterface)}));
  return s;
}

TypeCycle CycleDepuisTexte(const UString& ATexte) {
  if (ATexte == u"C" || ATexte == u"c") return CycleCourt;
  if (ATexte == u"L" || ATexte == u"l") return CycleLong;
  // Any other text, empty included, is accepted as undetermined and does not stop the import.
  return CycleIndetermine;
}

// Positions are written from 1 while the loops count from 0: index 0 of NIVEAU gives "NIVEAU[1]".
// Joined by the import, they read like "NIVEAU[2]/ORIENTATION[1]/SPECIALITE[3]".
std::string Position(const char* ANom, int32_t AIndice) {
  return std::string(ANom) + "[" + std::to_string(AIndice + 1) + "]";
}

void Journaliser(const UString& AFichier, const std::string& AEtape, const UString& AMessage) {
  const UString LTexte =
      Format(RS_OrientationsImportInterrompu, {AFichier, DepuisUtf8(AEtape), AMessage});
  // The event journal is preferred; without one the same text goes out as an anomaly, so the
  // interruption is reported either way.
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LTexte);
    return;
  }
  SignalerAnomalie(LTexte);
}

}  // namespace import_orientations

// Walks the tree and creates only what a lookup does not find, so records already present are
// reused when a file is imported again. The first error ends the whole import: it is journaled
// with its position and does not reach the caller. Nothing created before it is undone here.
void ImporterOrientations(TBaseXiSco* ABase, IXMLORIENTATIONS& d, const UString& AFichier) {
  using namespace import_orientations;
  // Updated before each element is handled, because the catch below has only this string to tell
  // where the import stopped.
  std::string LEtape = "ORIENTATIONS";
  try {
    for (int32_t iN = 0; iN < d.GetCount(); ++iN) {
      LEtape = Position("NIVEAU", iN);
      const IPtr<IXMLORIENTATIONS_NIVEAU> xN = d.Get_Item(iN);
      const UString LLibelleNiveau = xN->GetLibelle();
      uint32_t LNiveau =
          ABase->XiNiveau() ? ABase->XiNiveau()->ChercherParLibelle(LLibelleNiveau) : 0;
      // Creer returns the new number through its last argument; the link to the orientation needs
      // it further down.
      if (LNiveau == 0) Service<IServiceNiveau>(ABase)->Creer(LLibelleNiveau, LNiveau);
      // A copy is needed because the inner loops overwrite LEtape; each deeper level does the
      // same.
      const std::string LEtapeNiveau = LEtape;
      for (int32_t iO = 0; iO < xN->GetCount(); ++iO) {
        LEtape = LEtapeNiveau + "/" + Position("ORIENTATION", iO);
        const IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> xO = xN->Get_Item(iO);
        const UString LLibelle = xO->GetLibelle();
        uint32_t LOrientation =
            ABase->XiOrientation() ? ABase->XiOrientation()->TrouverParLibelle(LLibelle) : 0;
        // Orientations are found by label alone, whatever the level. One listed under two levels
        // is created once and linked twice, and the Cycle of the second element is not used, nor
        // is that of an orientation already in the base.
        if (LOrientation == 0)
          Service<IServiceOrientation>(ABase)->Creer(LLibelle, CycleDepuisTexte(xO->GetCycle()),
                                                     LOrientation);
        const std::string LEtapeOrientation = LEtape;
        for (int32_t iS = 0; iS < xO->GetCount(); ++iS) {
          LEtape = LEtapeOrientation + "/" + Position("SPECIALITE", iS);
          const IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> xS = xO->Get_Item(iS);
          const UString LLibelleSpecialite = xS->GetLibelle();
          // A speciality belongs to its orientation: the same label under two orientations makes
          // two records.
          uint32_t LSpecialite = ABase->XiSpecialite()
                                     ? ABase->XiSpecialite()->TrouverParOrientationEtLibelle(
                                           LOrientation, LLibelleSpecialite)
                                     : 0;
          if (LSpecialite == 0)
            Service<IServiceSpecialite>(ABase)->Creer(LLibelleSpecialite, LOrientation,
                                                      LSpecialite);
          const std::string LEtapeSpecialite = LEtape;
          for (int32_t iP = 0; iP < xS->GetCount(); ++iP) {
            LEtape = LEtapeSpecialite + "/" + Position("OPTION", iP);
            const IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> xP = xS->Get_Item(iP);
            const UString o1 = xP->GetLibelle(), o2 = xP->GetLibelle2(), o3 = xP->GetLibelle3();
            // An option is identified by its three labels together and belongs to no speciality.
            // Several specialities can share it through the relation below.
            uint32_t LOption =
                ABase->XiOption() ? ABase->XiOption()->TrouverParLibelles(o1, o2, o3) : 0;
            if (LOption == 0) Service<IServiceOption>(ABase)->Creer(o1, o2, o3, LOption);
            TXiRelationSpecialiteOption* LRelations = ABase->XiRelationSpecialiteOption();
            // Mind the argument order: the lookup takes the speciality first, while Creer takes
            // the option first. Both are uint32_t, so the compiler would not notice a swap.
            if (!LRelations || LRelations->TrouverRelation(LSpecialite, LOption) == 0) {
              uint32_t LRelation = 0;
              Service<IServiceRelationSpecialiteOption>(ABase)->Creer(LOption, LSpecialite,
                                                                      LRelation);
            }
          }
        }
        // The specialities are done; an error in the nature or the level link must be reported at
        // the orientation and not at the last option visited.
        LEtape = LEtapeOrientation;
        const UString LLibelleNature = xO->GetNature();
        uint32_t LNature = Chercher(
            ABase->XiNature(), [&](const TypeNature& r) { return r.Libelle == LLibelleNature; });
        // The nature is created even when the link below already exists and will not use it.
        if (LNature == 0) Service<IServiceNature>(ABase)->Creer(LLibelleNature, LNature);
        // A level and an orientation are linked once: the first nature holds.
        TXiRelationOrientationNiveau* LNiveaux = ABase->XiRelationOrientationNiveau();
        // Here too the orders differ: level then orientation for the lookup, orientation then
        // level for Creer.
        if (!LNiveaux || LNiveaux->TrouverRelation(LNiveau, LOrientation) == 0) {
          uint32_t LRelation = 0;
          Service<IServiceRelationOrientationNiveau>(ABase)->Creer(LOrientation, LNiveau, LNature,
                                                                   LRelation);
        }
      }
    }
  } catch (...) {
    Journaliser(AFichier, LEtape, MessageDe(std::current_exception(), u"?"));
  }
}

void ImporterOrientations(TBaseXiSco* ABase) {
  const UString LFichier = FichierOrientations();
  // No file is delivered with the program: its absence is no failure, and
  // is said once per base read, as information (a new base is made and read
  // back).
  struct stat e {};
  // errno is read straight after the call, before anything else can change it. Other failures,
  // such as a denied access, fall through to the loading below and are journaled as an interrupted
  // import.
  if (SystemeFichiers().EtatChemin(VersUtf8(LFichier), &e) != 0 && errno == ENOENT) {
    const UString LTexte = Format(RS_OrientationsAbsentIgnore, {LFichier});
    // A message already noted in the current batch is not repeated.
    if (!NoterUneFoisDansLeLot(LTexte)) return;
    if (auto j = GetAdminJournalEvenement())
      j->AjouterEvenement(u"TRACE", 0, LTexte);
    else
      SignalerAnomalie(LTexte);
    return;
  }
  IPtr<IXMLORIENTATIONS> d;
  // Loading has its own handler because no element has been reached yet: the position given is
  // just the root. The import proper catches its own errors.
  try {
    d = ChargerORIENTATIONS(LFichier);
  } catch (...) {
    import_orientations::Journaliser(LFichier, "ORIENTATIONS",
                                     MessageDe(std::current_exception(), u"?"));
    return;
  }
  // d is set here, since a failed loading has already returned.
  ImporterOrientations(ABase, *d, LFichier);
}

}  // namespace tessaron
