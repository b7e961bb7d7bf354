// XML documents of the system (settings files, lists of servers, error
// reports): a small DOM (TDocumentXML, TNoeudXML) over an XML library hidden
// in the source, the XMLUtils functions (XPath reads with defaults, writers,
// saving with a byte-order mark, the error-report policy element) and
// TXMLFormateur, which edits hand-maintained files while keeping them
// indented one TAB per level (CR LF line breaks), keeping comment blocks with
// the elements they describe, moving elements and sorting children.
//
// Documents keep comments, CDATA sections and whitespace as read (CR LF
// included). XPath is XPath 1.0, relative to the node given; a missing node
// is never an error for the reading functions. A document and its nodes are
// used by one thread at a time; a TNoeudXML is a light handle, valid while
// its document lives and the node stays in it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TStream;

// A document that does not parse, an XPath that does not compile, or a tree
// change that the DOM refuses.
TS_DECLARER_EXCEPTION(EXMLDocError, Exception);

// DOM node types.
enum TypeNoeudXML : int32_t {
  ntAucun = 0,
  ELEMENT_NODE = 1,
  ATTRIBUTE_NODE = 2,
  TEXT_NODE = 3,
  CDATA_SECTION_NODE = 4,
  PROCESSING_INSTRUCTION_NODE = 7,
  COMMENT_NODE = 8,
  DOCUMENT_NODE = 9,
  DOCUMENT_TYPE_NODE = 10
};

class TNoeudXML {
 public:
  TNoeudXML() = default;
  bool EstNil() const { return FNoeud == nullptr; }
  explicit operator bool() const { return FNoeud != nullptr; }
  friend bool operator==(const TNoeudXML&, const TNoeudXML&) = default;

  TypeNoeudXML TypeNoeud() const;
  // Element or attribute name; "#text", "#cdata-section", "#comment",
  // "#document" for the others (a processing instruction: its target).
  UString Nom() const;
  // Text of a text, CDATA, comment or processing-instruction node, value of
  // an attribute; empty for elements and documents.
  UString Valeur() const;
  void SetValeur(UStringView AValeur);

  TNoeudXML Parent() const;
  TNoeudXML PremierFils() const;
  TNoeudXML DernierFils() const;
  TNoeudXML FrereSuivant() const;
  TNoeudXML FrerePrecedent() const;
  int32_t NombreFils() const;
  // The child at AIndice (all node types counted), nil when out of range.
  TNoeudXML Fils(int32_t AIndice) const;
  std::vector<TNoeudXML> Enfants() const;
  // The document node of this node's tree.
  TNoeudXML Document() const;

  // Attributes of an element.
  bool AAttribut(UStringView ANom) const;
  UString Attribut(UStringView ANom) const;
  void SetAttribut(UStringView ANom, UStringView AValeur);
  void SupprimerAttribut(UStringView ANom);

  // Creates a child of type AType (ATexte: the tag of an element, the text of
  // the other types) before AAvant (a child of this node), or at the end.
  // Raises EXMLDocError when the DOM refuses.
  TNoeudXML CreerFils(TypeNoeudXML AType, UStringView ATexte, TNoeudXML AAvant);
  TNoeudXML CreerFils(TypeNoeudXML AType, UStringView ATexte);
  // Places ANoeud before AAvant, or at the end: moved when it belongs to this
  // document, deep-copied from another document. Returns the node placed.
  TNoeudXML PlacerFils(TNoeudXML ANoeud, TNoeudXML AAvant);
  TNoeudXML PlacerFils(TNoeudXML ANoeud);
  // Removes a child with its subtree.
  void SupprimerFils(TNoeudXML ANoeud);

  // The node's own serialisation (no line breaks added).
  UString Xml() const;

 private:
  friend struct TAccesNoeudXML;
  void* FNoeud = nullptr;     // the library's node
  void* FAttribut = nullptr;  // the library's attribute (attribute nodes)
};

class TDocumentXML {
 public:
  TDocumentXML();
  ~TDocumentXML();
  TDocumentXML(TDocumentXML&&) noexcept;
  TDocumentXML& operator=(TDocumentXML&&) noexcept;

  // Replaces the content with the document read; raises EXMLDocError with
  // the position of the fault (the document is then empty).
  void ChargerTexte(UStringView AXml);
  // Bytes in any encoding that a byte-order mark or the declaration tells.
  // ALigneErreur, when given, receives the 1-based line of the fault of a
  // document that does not parse (0 when the fault has no position).
  void ChargerOctets(std::string_view AOctets, int32_t* ALigneErreur = nullptr);
  // From the stream's position to its end.
  void ChargerFlux(TStream& AFlux);
  // Empties the document and gives it the declaration (version 1.0, UTF-8)
  // and the document element ARacine, which is returned.
  TNoeudXML Nouveau(UStringView ARacine);

  TNoeudXML Document() const;
  TNoeudXML DocumentElement() const;
  // The serialisation that EnregistrerDocumentXml writes, without the mark.
  UString Xml() const;

 private:
  friend struct TAccesNoeudXML;
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// ---- XMLUtils -----------------------------------------------------------------

std::vector<TNoeudXML> SelectionnerNoeuds(const TNoeudXML& ANoeud, UStringView AXPath);
// The first node selected, or nil.
TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, UStringView AXPath);
bool ChercherNoeud(const TNoeudXML& ANoeud, UStringView AXPath, TNoeudXML& ANoeudTrouve);
bool ExisteNoeud(const TNoeudXML& ANoeud, UStringView AXPath);
// The first CDATA-section child of the element selected (the node itself for
// an empty XPath), or nil.
TNoeudXML LireNoeudCDATA(const TNoeudXML& ANoeud, UStringView AXPath);
// Value (Valeur) of the node selected; empty when none.
UString LireValeurNoeud(const TNoeudXML& ANoeud, UStringView AXPath);
// LireValeurNoeud with "text()" (an attribute answers its value).
UString LireTexteNoeud(const TNoeudXML& ANoeud);
// Text of the node selected, or ADefaut when none.
UString LireChaineXml(const TNoeudXML& ANoeud, UStringView AXPath, const UString& ADefaut);
// Text of the node selected as a decimal 32-bit integer, or ADefaut.
int32_t LireEntierXml(const TNoeudXML& ANoeud, UStringView AXPath, int32_t ADefaut);
// Text not empty: whether it is "true" (any case); otherwise ADefaut.
bool LireBooleenXml(const TNoeudXML& ANoeud, UStringView AXPath, bool ADefaut);
// The attribute's value, empty when absent.
UString LireAttributXml(const TNoeudXML& AElement, UStringView ANom);
// On an element: a null value removes the attribute, a value sets it.
void AffecterAttributXml(const TNoeudXML& ANoeud, UStringView ANom,
                         const std::optional<UString>& AValeur);
void AffecterAttributXml(const TNoeudXML& ANoeud, UStringView ANom, int64_t AValeur);
// 1 + the preceding siblings of the same node type (and, with AMemeNom, name).
int32_t PositionNoeud(const TNoeudXML& ANoeud, bool AMemeNom);
// Appends element ATag to AParent (no indentation), with a text child when
// ATexte is not empty.
TNoeudXML AjouterElementXml(const TNoeudXML& AParent, UStringView ATag, UStringView ATexte);
TNoeudXML AjouterElementXmlBooleen(const TNoeudXML& AParent, UStringView ATag, bool AValeur);
TNoeudXML AjouterElementXmlEntier(const TNoeudXML& AParent, UStringView ATag, int32_t AValeur);
TNoeudXML AjouterElementXmlInt64(const TNoeudXML& AParent, UStringView ATag, int64_t AValeur);
// Writes the document into the stream: at position 0 the encoding's mark
// first ("UTF-8" when empty: EF BB BF; "UTF-16": FF FE), then the document,
// each top-level node followed by CR LF, empty elements as "<a/>". Raises
// EXMLDocError for another encoding.
void EnregistrerDocumentXml(const TDocumentXML& ADocument, TStream& AFlux,
                            UStringView AEncodage = {});
// Element "TypeParamRapportErreur" below ANoeud (created as its last child
// when absent), attribute "ActiveAuto" set to "True" or "False".
void EcrireParamRapportErreur(bool AValeur, const TNoeudXML& ANoeud);
// False when the element is absent; otherwise reads "ActiveAuto" ("True",
// "False" in any case, or a number; EConvertError for another text).
bool LireParamRapportErreur(bool& AValeur, const TNoeudXML& ANoeud);

// ---- TXMLFormateur --------------------------------------------------------------

class TXMLFormateur : public TClasseNonInstanciable {
 public:
  // Number of ancestors below the document (the document element: 0).
  static int32_t Indentation(const TNoeudXML& ADOMNode);

  // Inserts ANodeSource (moved, or copied from another document) before
  // ANodeBefore, or at the end, with the indentation of its level.
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, const TNoeudXML& ANodeSource,
                                  const TNoeudXML& ANodeBefore);
  // APosition -1, or at or beyond the number of children: at the end;
  // otherwise before the child at APosition (all node types counted).
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, const TNoeudXML& ANodeSource,
                                  int32_t APosition);
  // Creates element ATag and inserts it.
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, UStringView ATag, int32_t APosition);
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, UStringView ATag,
                                  const TNoeudXML& ANodeBefore);
  // The same, then a text child holding AValeur.
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, UStringView ATag, UStringView AValeur,
                                  const TNoeudXML& ANodeBefore);
  static TNoeudXML AjouterElement(const TNoeudXML& ANodePere, UStringView ATag, UStringView AValeur,
                                  int32_t APosition);

  // Inserts a comment: "*" draws a line of asterisks of the comment width
  // (89 - 4 x the comment's depth); any other text is kept with "--" written
  // "==" (and a final "-" written "=").
  static TNoeudXML AjouterCommentaire(const TNoeudXML& ANodePere, UStringView Commentaire,
                                      const TNoeudXML& ANodeBefore = {});
  // A line of asterisks, the text between two spaces on each side padded to
  // the comment width (when not empty), a line of asterisks.
  static void AjouterCommentaireTitre(const TNoeudXML& ANodePere, UStringView Commentaire,
                                      const TNoeudXML& ANodeBefore = {});
  // Appends each node of the fragment AContenu (elements, comments, text;
  // whitespace between them dropped) with AjouterElement. Raises EXMLDocError
  // when the fragment does not parse (nothing is added then).
  static void AjouterXML(const TNoeudXML& ANodePere, UStringView AContenu);

  // Removes a node with its indentation and its attached comment.
  static void SupprimerElement(const TNoeudXML& ANode);
  // Moves the node before ADest (before the comment attached to ADest), with
  // its own attached comment.
  static void MonterElement(const TNoeudXML& ANode, const TNoeudXML& ADest);
  // Moves the node after ADest (before the first non-text node after it, or
  // to the end), with its attached comment.
  static void DescendreElement(const TNoeudXML& ANode, const TNoeudXML& ADest);
  // Sorts the element children by the value of AAttribut, without regard to
  // case (French order); true when anything moved.
  static bool TrierNoeudsFils(const TNoeudXML& ANodePere, UStringView AAttribut);
};

}  // namespace tessaron
