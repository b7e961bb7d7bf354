/*
 * Wraps pugixml behind light node handles and a document class, and builds XPath reading, typed
 * values and indented editing on them. A handle holds raw pointers into the tree of its document:
 * it owns nothing and must not be used once its node or document is gone. Loading keeps white
 * space, so the layout lives in the tree as text nodes. CreerFils, PlacerFils and SupprimerFils
 * leave these texts alone, while the TXMLFormateur operations go through Inserer, Supprimer and
 * Deplacer, which also adjust the line breaks and tabs around a node. Refused operations, parse
 * errors and bad XPath raise EXMLDocError.
 */
#include "foundation/systeme/XMLUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

// Converts between the opaque pointers of TNoeudXML and pugixml's own handles. An attribute handle
// carries its owning element in FNoeud as well, since pugixml cannot go from an attribute back to
// its element.
struct TAccesNoeudXML {
  static pugi::xml_node Noeud(const TNoeudXML& n) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(n.FNoeud));
  }
  static pugi::xml_attribute Attribut(const TNoeudXML& n) {
    return pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(n.FAttribut));
  }
  static TNoeudXML De(pugi::xml_node n, pugi::xml_attribute a = {}) {
    TNoeudXML r;
    r.FNoeud = n.internal_object();
    // Without a node the attribute is dropped too, so a handle never has an attribute without its
    // element.
    r.FAttribut = n ? a.internal_object() : nullptr;
    return r;
  }
  static TNoeudXML De(const pugi::xpath_node& x) {
    // For an attribute found by XPath, parent() is the element that carries it.
    if (x.attribute()) return De(x.parent(), x.attribute());
    return De(x.node());
  }
  static pugi::xml_document& Doc(const TDocumentXML& d);
};

namespace {

using A = TAccesNoeudXML;

// Parsing of documents: comments, CDATA, declaration, whitespace and CR LF kept.
constexpr unsigned KOptionsDocument =
    (pugi::parse_full | pugi::parse_ws_pcdata) & ~unsigned(pugi::parse_eol);
// Fragments of AjouterXML: whitespace between nodes dropped.
constexpr unsigned KOptionsFragment = pugi::parse_default | pugi::parse_comments;

std::string U8(UStringView s) {
  return VersUtf8(s);
}
UString U16(const char* s) {
  return DepuisUtf8(s ? s : "");
}

[[noreturn]] void ErreurOperation(const char* AOperation) {
  throw EXMLDocError(Format(RS_OperationXMLImpossible, {U16(AOperation)}));
}

bool EstTexte(const pugi::xml_node& n) {
  return n && n.type() == pugi::node_pcdata;
}
bool EstCommentaire(const pugi::xml_node& n) {
  return n && n.type() == pugi::node_comment;
}
// An empty text counts as blank. "\r\n\t" is blank, "\r\na" is not; a CDATA section is not a text
// here, whatever it holds.
bool EstBlanc(const pugi::xml_node& n) {
  return EstTexte(n) &&
         std::string_view(n.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Line break and tabs that put what follows at the given depth: Saut(2) is CR LF and two tabs. A
// negative depth counts as 0.
std::string Saut(int32_t ATabulations) {
  return "\r\n" + std::string(static_cast<size_t>(ATabulations < 0 ? 0 : ATabulations), '\t');
}

pugi::xpath_node_set Selection(const TNoeudXML& ANoeud, UStringView AXPath) {
  // A nil node gives an empty set before the expression is compiled, so even an invalid XPath does
  // not raise there.
  if (ANoeud.EstNil()) return {};
  std::string LXPath = U8(AXPath);
  try {
    pugi::xpath_query LRequete(LXPath.c_str());
    pugi::xml_attribute a = A::Attribut(ANoeud);
    // The context of an attribute needs its element too, or the parent axis would lead nowhere.
    pugi::xpath_node LContexte =
        a ? pugi::xpath_node(a, A::Noeud(ANoeud)) : pugi::xpath_node(A::Noeud(ANoeud));
    // An expression that yields no node set, such as count(*), also raises here and is reported as
    // an invalid XPath.
    return LRequete.evaluate_node_set(LContexte);
  } catch (const pugi::xpath_exception& e) {
    throw EXMLDocError(Format(RS_XPathInvalide, {UString(AXPath), U16(e.what())}));
  }
}

void Charger(pugi::xml_document& ADoc, const void* AOctets, size_t ATaille,
             pugi::xml_encoding AEncodage, int32_t* ALigneErreur = nullptr) {
  // The former content is lost as soon as loading starts. After a failure the document is empty,
  // not restored.
  pugi::xml_parse_result r = ADoc.load_buffer(AOctets, ATaille, KOptionsDocument, AEncodage);
  if (!r) {
    ADoc.reset();
    if (ALigneErreur) {
      const std::string_view LAvant(
          static_cast<const char*>(AOctets),
          std::min(ATaille, static_cast<size_t>(std::max<ptrdiff_t>(0, r.offset))));
      *ALigneErreur = static_cast<int32_t>(std::count(LAvant.begin(), LAvant.end(), '\n')) + 1;
    }
    throw EXMLDocError(
        Format(RS_XMLInvalide, {U16(r.description()), static_cast<int64_t>(r.offset)}));
  }
  // The library accepts several top-level elements; a document has one.
  int LElements = 0;
  for (pugi::xml_node n : ADoc.children())
    if (n.type() == pugi::node_element) ++LElements;
  // "<a/><b/>" parses without error but is refused here, and the document is emptied as after a
  // parse error.
  if (LElements != 1) {
    ADoc.reset();
    throw EXMLDocError(Charger(RS_XMLPlusieursRacines));
  }
}

// pugixml hands over its output in pieces; they are joined here.
struct TEcrivain : pugi::xml_writer {
  std::string Texte;
  void write(const void* d, size_t n) override { Texte.append(static_cast<const char*>(d), n); }
};

std::string Serialiser(const pugi::xml_node& ANoeud) {
  TEcrivain w;
  // Raw format adds no line break or indentation: the layout comes from the text nodes of the
  // tree, and a second one would pile up on it.
  ANoeud.print(w, "", pugi::format_raw);
  return std::move(w.Texte);
}

std::string SerialiserDocument(const pugi::xml_document& ADoc) {
  std::string r;
  for (pugi::xml_node n : ADoc.children()) {
    if (n.type() == pugi::node_pcdata) continue;  // no text at document level
    r += Serialiser(n);
    // Top-level nodes are printed one by one, each ended by CR LF, so the declaration, the
    // comments and the root stand on lines of their own.
    r += "\r\n";
  }
  return r;
}

// Reads a whole decimal int32. Leading spaces and tabs and one sign are accepted, nothing may
// follow the digits: " +12" gives 12, while "12 ", "-" and "2147483648" are refused. AValeur is
// untouched on failure.
bool LireEntier(const UString& ATexte, int32_t& AValeur) {
  std::string s = U8(ATexte);
  size_t d = s.find_first_not_of(" \t");
  if (d == std::string::npos) return false;
  s.erase(0, d);
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i >= s.size()) return false;
  for (size_t j = i; j < s.size(); ++j)
    if (s[j] < '0' || s[j] > '9') return false;
  // strtoll reports an overflow through errno but does not clear it on success, so an earlier
  // error would otherwise be taken for its own.
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno || v < INT32_MIN || v > INT32_MAX) return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

// ---- Insertion with indentation --------------------------------------------------

// Inserts through APlacer (which places the node before B, or at the end when B
// is nil, and returns it) with the layout of TXMLFormateur.AjouterElement.
template <class F>
TNoeudXML Inserer(const TNoeudXML& ANodePere, const TNoeudXML& ANodeBefore, F APlacer) {
  pugi::xml_node P = A::Noeud(ANodePere);
  pugi::xml_node B = A::Noeud(ANodeBefore);
  if (!P || A::Attribut(ANodePere)) ErreurOperation("AjouterElement");
  if (B && B.parent() != P) ErreurOperation("AjouterElement");
  // d is the depth of the parent: its children are indented by d + 1 tabs and its closing tag by
  // d.
  const int32_t d = TXMLFormateur::Indentation(ANodePere);
  // An empty parent first gets the indentation of its first child. Adding b to a root <a/> gives
  // "\r\n\t", b, then "\r\n" before </a>.
  if (!P.first_child()) {
    P.append_child(pugi::node_pcdata).set_value(Saut(d + 1).c_str());
  } else if (!B && EstTexte(P.last_child())) {
    pugi::xml_node t = P.last_child();
    // The last text indents the closing tag, one tab short of a child, so one more tab makes it
    // the indentation of the new node: "\r\n" becomes "\r\n\t".
    t.set_value((std::string(t.value()) + "\t").c_str());
  }
  pugi::xml_node n = APlacer(P, B);
  if (!n) ErreurOperation("AjouterElement");
  // Before B, the new node has taken over the indentation that stood in front of B, so B gets a
  // new one. At the end, the text added indents the closing tag.
  if (B)
    P.insert_child_before(pugi::node_pcdata, B).set_value(Saut(d + 1).c_str());
  else
    P.append_child(pugi::node_pcdata).set_value(Saut(d).c_str());
  return A::De(n);
}

// Places an existing node: moved within its document, copied from another.
pugi::xml_node Placer(pugi::xml_node P, pugi::xml_node B, pugi::xml_node S) {
  // A nil result means refused, and callers turn it into an exception. A copy leaves the source
  // where it was and returns the handle of the new node, not that of S.
  if (!S || S.type() == pugi::node_document) return {};
  if (S.root() == P.root()) {
    if (S == B) return {};
    // P must not lie inside S: a node moved into its own subtree would be cut off from the
    // document.
    for (pugi::xml_node p = P; p; p = p.parent())
      if (p == S) return {};
    return B ? P.insert_move_before(S, B) : P.append_move(S);
  }
  return B ? P.insert_copy_before(S, B) : P.append_copy(S);
}

pugi::xml_node Creer(pugi::xml_node P, pugi::xml_node B, pugi::xml_node_type AType) {
  return B ? P.insert_child_before(AType, B) : P.append_child(AType);
}

// The position counts every child, texts included: in "<a>\r\n\t<b/>\r\n</a>", b is at 1. A
// negative position or one past the last child gives nil, which means at the end.
TNoeudXML Enfant(const TNoeudXML& ANodePere, int32_t APosition) {
  if (APosition < 0) return {};
  return ANodePere.Fils(APosition);
}

// Two whitespace texts side by side (left by a removal or a move): the first
// goes, the second being the indentation of what follows.
void NormaliserTextes(pugi::xml_node P) {
  pugi::xml_node n = P.first_child();
  while (n) {
    // The next sibling is read first, as n may be removed. In a run of blank texts the last one
    // stays: "\r\n\t" then "\r\n" leaves "\r\n".
    pugi::xml_node s = n.next_sibling();
    if (EstBlanc(n) && EstBlanc(s)) P.remove_child(n);
    n = s;
  }
}

// Removes N and the layout that went with it, and in some cases the comment next to it. N and any
// comment removed with it are destroyed, so their handles must not be used afterwards.
void Supprimer(pugi::xml_node N) {
  pugi::xml_node P = N.parent();
  pugi::xml_node LPrec = N.previous_sibling(), LSuiv = N.next_sibling();
  // N is the last child, with no text before the closing tag: the text in front of N becomes the
  // indentation of that tag.
  if (LPrec && !LSuiv && EstTexte(LPrec)) {
    LPrec.set_value(Saut(TXMLFormateur::Indentation(A::De(P))).c_str());
    P.remove_child(N);
    return;
  }
  // The nearest neighbours that are not texts decide whether a comment goes with N.
  pugi::xml_node LAvant = LPrec;
  while (EstTexte(LAvant)) LAvant = LAvant.previous_sibling();
  pugi::xml_node LApres = LSuiv;
  while (EstTexte(LApres)) LApres = LApres.next_sibling();
  const bool LCommentaireAvant = EstCommentaire(LAvant);
  const bool LCommentaireApres = EstCommentaire(LApres);
  // The comment before N goes with it when another comment follows N, or when nothing at all
  // follows. If an element comes next, the comment stays.
  if (LCommentaireAvant && !(!LCommentaireApres && LSuiv)) {
    while (EstTexte(N.previous_sibling())) P.remove_child(N.previous_sibling());
    Supprimer(LAvant);
    P.remove_child(N);
    return;
  }
  // N opens its parent's content and a comment follows: that comment goes with it.
  if (LCommentaireApres && !LPrec) {
    while (EstTexte(N.next_sibling())) P.remove_child(N.next_sibling());
    Supprimer(LApres);
    P.remove_child(N);
    return;
  }
  // Of the two texts around N the second is kept, since it indents what follows. Removing b from
  // "\r\n\t", b, "\r\n\t", c leaves one "\r\n\t" before c; removing the last element leaves the
  // indentation of the closing tag.
  if (EstTexte(LPrec) && EstTexte(LSuiv)) P.remove_child(LPrec);
  P.remove_child(N);
}

// The comment attached after (or before) N: its sibling, or the one past a text.
pugi::xml_node CommentaireApres(pugi::xml_node N) {
  pugi::xml_node s = N.next_sibling();
  if (EstCommentaire(s)) return s;
  if (EstTexte(s) && EstCommentaire(s.next_sibling())) return s.next_sibling();
  return {};
}

pugi::xml_node CommentaireAvant(pugi::xml_node N) {
  pugi::xml_node s = N.previous_sibling();
  if (EstCommentaire(s)) return s;
  if (EstTexte(s) && EstCommentaire(s.previous_sibling())) return s.previous_sibling();
  return {};
}

// Places N before D (at the end when D is nil) with its attached comment.
void Deplacer(pugi::xml_node N, pugi::xml_node D) {
  pugi::xml_node P = N.parent();
  if (!P || N == D) return;
  // The kind of destination decides on which side of N its comment is looked for first: after N
  // when D is an element, before N when D is a comment or nil. The other side is tried when the
  // first has none.
  const bool LDElement = D && !EstCommentaire(D);
  pugi::xml_node C = LDElement ? CommentaireApres(N) : CommentaireAvant(N);
  if (!C) C = LDElement ? CommentaireAvant(N) : CommentaireApres(N);
  if (C && C == D) return;  // already in place
  if (C) {
    const bool LApres = C == CommentaireApres(N);
    // The text between N and its comment and the one beyond the comment are removed, because
    // Inserer writes new ones around each node it places.
    pugi::xml_node LEntre = LApres ? N.next_sibling() : N.previous_sibling();
    pugi::xml_node LLoin = LApres ? C.next_sibling() : C.previous_sibling();
    if (EstTexte(LEntre)) P.remove_child(LEntre);
    if (EstTexte(LLoin)) P.remove_child(LLoin);
    Inserer(A::De(P), A::De(D),
            [&](pugi::xml_node p, pugi::xml_node b) { return Placer(p, b, C); });
  }
  // With C the comment, an element D gives the order N, C, D, as N goes in front of the comment
  // just placed. A comment or nil D gives C, N, D, as both are put before D in turn. D must be a
  // child of the same parent, or Inserer raises.
  pugi::xml_node LAvant = (LDElement && C) ? C : D;
  Inserer(A::De(P), A::De(LAvant),
          [&](pugi::xml_node p, pugi::xml_node b) { return Placer(p, b, N); });
  // The place that N left may hold two blank texts side by side.
  NormaliserTextes(P);
}

UString CommentaireEchappe(UStringView ATexte) {
  UString r;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // XML forbids "--" inside a comment, so each pair becomes "==": "a--b" gives "a==b". In "---"
    // the pair is replaced first and the last dash by the test after the loop, which gives "===".
    if (ATexte[i] == u'-' && i + 1 < ATexte.size() && ATexte[i + 1] == u'-') {
      r += u"==";
      ++i;
    } else {
      r += ATexte[i];
    }
  }
  // "-" just before "-->" would end the comment early.
  if (!r.empty() && r.back() == u'-') r.back() = u'=';
  return r;
}

int32_t LargeurCommentaire(const TNoeudXML& ACommentaire) {
  // Each level of depth takes 4 from the width: 85 at depth 1, and 0 from depth 23 on, where 89 -
  // 92 would be negative.
  int32_t l = 89 - 4 * TXMLFormateur::Indentation(ACommentaire);
  return l < 0 ? 0 : l;
}

}  // namespace

// ---- TNoeudXML ------------------------------------------------------------------------

TypeNoeudXML TNoeudXML::TypeNoeud() const {
  // Tested first, because the node of an attribute handle is its element and would answer
  // ELEMENT_NODE.
  if (FAttribut) return ATTRIBUTE_NODE;
  switch (A::Noeud(*this).type()) {
    case pugi::node_element:
      return ELEMENT_NODE;
    case pugi::node_pcdata:
      return TEXT_NODE;
    case pugi::node_cdata:
      return CDATA_SECTION_NODE;
    case pugi::node_comment:
      return COMMENT_NODE;
    case pugi::node_document:
      return DOCUMENT_NODE;
    case pugi::node_pi:
    case pugi::node_declaration:
      return PROCESSING_INSTRUCTION_NODE;
    case pugi::node_doctype:
      return DOCUMENT_TYPE_NODE;
    default:
      return ntAucun;
  }
}

UString TNoeudXML::Nom() const {
  if (FAttribut) return U16(A::Attribut(*this).name());
  switch (TypeNoeud()) {
    case TEXT_NODE:
      return u"#text";
    case CDATA_SECTION_NODE:
      return u"#cdata-section";
    case COMMENT_NODE:
      return u"#comment";
    case DOCUMENT_NODE:
      return u"#document";
    case ntAucun:
      return UString();
    default:
      return U16(A::Noeud(*this).name());
  }
}

UString TNoeudXML::Valeur() const {
  if (FAttribut) return U16(A::Attribut(*this).value());
  switch (TypeNoeud()) {
    // An element has no value of its own; its text is in its children and is read with
    // LireTexteNoeud.
    case ELEMENT_NODE:
    case DOCUMENT_NODE:
    case ntAucun:
      return UString();
    default:
      return U16(A::Noeud(*this).value());
  }
}

void TNoeudXML::SetValeur(UStringView AValeur) {
  // Elements and nil handles are refused with an exception instead of being ignored.
  bool r = FAttribut
               ? A::Attribut(*this).set_value(U8(AValeur).c_str())
               : (TypeNoeud() != ELEMENT_NODE && A::Noeud(*this).set_value(U8(AValeur).c_str()));
  if (!r) ErreurOperation("SetValeur");
}

TNoeudXML TNoeudXML::Parent() const {
  // An attribute has no parent here, although its handle knows the element.
  return A::De(FAttribut ? pugi::xml_node() : A::Noeud(*this).parent());
}
TNoeudXML TNoeudXML::PremierFils() const {
  return FAttribut ? TNoeudXML() : A::De(A::Noeud(*this).first_child());
}
TNoeudXML TNoeudXML::DernierFils() const {
  return FAttribut ? TNoeudXML() : A::De(A::Noeud(*this).last_child());
}
TNoeudXML TNoeudXML::FrereSuivant() const {
  return FAttribut ? TNoeudXML() : A::De(A::Noeud(*this).next_sibling());
}
TNoeudXML TNoeudXML::FrerePrecedent() const {
  return FAttribut ? TNoeudXML() : A::De(A::Noeud(*this).previous_sibling());
}

int32_t TNoeudXML::NombreFils() const {
  if (FAttribut || !FNoeud) return 0;
  int32_t n = 0;
  for (pugi::xml_node c = A::Noeud(*this).first_child(); c; c = c.next_sibling()) ++n;
  return n;
}

// Walks from the first child, so a loop over indices costs quadratic time; Enfants gives the whole
// list in one walk. Nil past the last child.
TNoeudXML TNoeudXML::Fils(int32_t AIndice) const {
  if (FAttribut || !FNoeud || AIndice < 0) return {};
  pugi::xml_node c = A::Noeud(*this).first_child();
  for (int32_t i = 0; c && i < AIndice; ++i) c = c.next_sibling();
  return A::De(c);
}

// The list is a snapshot: children added later are missing from it, and the handle of a child
// removed since must not be used.
std::vector<TNoeudXML> TNoeudXML::Enfants() const {
  std::vector<TNoeudXML> r;
  if (FAttribut || !FNoeud) return r;
  for (pugi::xml_node c : A::Noeud(*this).children()) r.push_back(A::De(c));
  return r;
}

TNoeudXML TNoeudXML::Document() const {
  // Works from an attribute too, through its element.
  return A::De(A::Noeud(*this).root());
}

bool TNoeudXML::AAttribut(UStringView ANom) const {
  return !FAttribut && A::Noeud(*this).attribute(U8(ANom).c_str());
}

UString TNoeudXML::Attribut(UStringView ANom) const {
  if (FAttribut) return UString();
  // An absent attribute and an empty one both give an empty string; AAttribut tells them apart.
  return U16(A::Noeud(*this).attribute(U8(ANom).c_str()).value());
}

void TNoeudXML::SetAttribut(UStringView ANom, UStringView AValeur) {
  pugi::xml_node n = A::Noeud(*this);
  // Raises on anything but an element, where AffecterAttributXml silently does nothing.
  if (FAttribut || n.type() != pugi::node_element) ErreurOperation("SetAttribut");
  std::string LNom = U8(ANom);
  pugi::xml_attribute a = n.attribute(LNom.c_str());
  if (!a) a = n.append_attribute(LNom.c_str());
  if (!a || !a.set_value(U8(AValeur).c_str())) ErreurOperation("SetAttribut");
}

void TNoeudXML::SupprimerAttribut(UStringView ANom) {
  if (!FAttribut && FNoeud) A::Noeud(*this).remove_attribute(U8(ANom).c_str());
}

// ATexte is the name of an element, and the content for the other types. AAvant must be nil, for a
// child at the end, or a child of this node. No indentation is added.
TNoeudXML TNoeudXML::CreerFils(TypeNoeudXML AType, UStringView ATexte, TNoeudXML AAvant) {
  pugi::xml_node P = A::Noeud(*this), B = A::Noeud(AAvant);
  if (FAttribut || !P || (B && B.parent() != P)) ErreurOperation("CreerFils");
  pugi::xml_node_type t;
  switch (AType) {
    case ELEMENT_NODE:
      t = pugi::node_element;
      break;
    case TEXT_NODE:
      t = pugi::node_pcdata;
      break;
    case CDATA_SECTION_NODE:
      t = pugi::node_cdata;
      break;
    case COMMENT_NODE:
      t = pugi::node_comment;
      break;
    default:
      ErreurOperation("CreerFils");
  }
  pugi::xml_node n = Creer(P, B, t);
  if (!n) ErreurOperation("CreerFils");
  std::string s = U8(ATexte);
  if (!(t == pugi::node_element ? n.set_name(s.c_str()) : n.set_value(s.c_str()))) {
    // The child is already in the tree when its name or content is refused, so it is taken out
    // again before raising.
    P.remove_child(n);
    ErreurOperation("CreerFils");
  }
  return A::De(n);
}

TNoeudXML TNoeudXML::CreerFils(TypeNoeudXML AType, UStringView ATexte) {
  return CreerFils(AType, ATexte, TNoeudXML());
}

TNoeudXML TNoeudXML::PlacerFils(TNoeudXML ANoeud) {
  return PlacerFils(ANoeud, TNoeudXML());
}

TNoeudXML TNoeudXML::PlacerFils(TNoeudXML ANoeud, TNoeudXML AAvant) {
  pugi::xml_node P = A::Noeud(*this), B = A::Noeud(AAvant);
  if (FAttribut || !P || ANoeud.FAttribut || (B && B.parent() != P)) ErreurOperation("PlacerFils");
  // Within one document the node is moved; from another it is copied, so the caller must go on
  // with the returned handle.
  pugi::xml_node n = Placer(P, B, A::Noeud(ANoeud));
  if (!n) ErreurOperation("PlacerFils");
  return A::De(n);
}

void TNoeudXML::SupprimerFils(TNoeudXML ANoeud) {
  // The node must be a direct child. Its whole subtree is destroyed, and handles into it with it.
  pugi::xml_node P = A::Noeud(*this), N = A::Noeud(ANoeud);
  if (FAttribut || !P || !N || N.parent() != P || !P.remove_child(N))
    ErreurOperation("SupprimerFils");
}

UString TNoeudXML::Xml() const {
  if (FAttribut)
    return U16(A::Attribut(*this).name()) + u"=\"" + U16(A::Attribut(*this).value()) + u"\"";
  if (!FNoeud) return UString();
  pugi::xml_node n = A::Noeud(*this);
  if (n.type() == pugi::node_document) {
    std::string r;
    for (pugi::xml_node c : n.children())
      if (c.type() != pugi::node_pcdata) r += Serialiser(c) + "\r\n";
    return DepuisUtf8(r);
  }
  return DepuisUtf8(Serialiser(n));
}

// ---- TDocumentXML ---------------------------------------------------------------------

struct TDocumentXML::TImpl {
  pugi::xml_document Doc;
};

// Defined here because it needs the complete TImpl.
pugi::xml_document& TAccesNoeudXML::Doc(const TDocumentXML& d) {
  return d.FImpl->Doc;
}

TDocumentXML::TDocumentXML() : FImpl(std::make_unique<TImpl>()) {}
// Defaulted where TImpl is complete, as the deletion through FImpl requires.
TDocumentXML::~TDocumentXML() = default;
// The pugixml document stays at its address on the heap, so node handles remain valid after a
// move. The source is left without a document and may only be assigned to or destroyed.
TDocumentXML::TDocumentXML(TDocumentXML&&) noexcept = default;
TDocumentXML& TDocumentXML::operator=(TDocumentXML&&) noexcept = default;

void TDocumentXML::ChargerTexte(UStringView AXml) {
  std::string s = U8(AXml);
  // The text has just been converted to UTF-8, so this encoding is imposed, whatever the
  // declaration in the text names.
  Charger(FImpl->Doc, s.data(), s.size(), pugi::encoding_utf8);
}

void TDocumentXML::ChargerOctets(std::string_view AOctets, int32_t* ALigneErreur) {
  // Stays 0 when the error has no line, as for a document with several roots.
  if (ALigneErreur) *ALigneErreur = 0;
  Charger(FImpl->Doc, AOctets.data(), AOctets.size(), pugi::encoding_auto, ALigneErreur);
}

void TDocumentXML::ChargerFlux(TStream& AFlux) {
  // Takes what remains from the current position to the end of the stream; with nothing left the
  // empty text is refused as XML.
  std::string s(static_cast<size_t>(std::max<int64_t>(0, AFlux.Restant())), '\0');
  AFlux.ReadBuffer(s.data(), static_cast<int64_t>(s.size()));
  ChargerOctets(s);
}

TNoeudXML TDocumentXML::Nouveau(UStringView ARacine) {
  // Discards the former content, so handles obtained from it become invalid.
  FImpl->Doc.reset();
  pugi::xml_node LDecl = FImpl->Doc.append_child(pugi::node_declaration);
  LDecl.append_attribute("version") = "1.0";
  LDecl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node r = FImpl->Doc.append_child(U8(ARacine).c_str());
  if (!r) ErreurOperation("Nouveau");
  return A::De(r);
}

TNoeudXML TDocumentXML::Document() const {
  return A::De(FImpl->Doc);
}
TNoeudXML TDocumentXML::DocumentElement() const {
  return A::De(FImpl->Doc.document_element());
}
UString TDocumentXML::Xml() const {
  return DepuisUtf8(SerialiserDocument(FImpl->Doc));
}

// ---- XMLUtils --------------------------------------------------------------------------

std::vector<TNoeudXML> SelectionnerNoeuds(const TNoeudXML& ANoeud, UStringView AXPath) {
  std::vector<TNoeudXML> r;
  // Keeps the order in which pugixml returns the nodes, without sorting them.
  for (const pugi::xpath_node& x : Selection(ANoeud, AXPath)) r.push_back(A::De(x));
  return r;
}

TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, UStringView AXPath) {
  pugi::xpath_node_set s = Selection(ANoeud, AXPath);
  // first() is the first node in document order, whatever the order of the set.
  return s.empty() ? TNoeudXML() : A::De(s.first());
}

bool ChercherNoeud(const TNoeudXML& ANoeud, UStringView AXPath, TNoeudXML& ANoeudTrouve) {
  ANoeudTrouve = SelectionnerNoeud(ANoeud, AXPath);
  return !ANoeudTrouve.EstNil();
}

bool ExisteNoeud(const TNoeudXML& ANoeud, UStringView AXPath) {
  return !SelectionnerNoeud(ANoeud, AXPath).EstNil();
}

TNoeudXML LireNoeudCDATA(const TNoeudXML& ANoeud, UStringView AXPath) {
  // An empty XPath designates ANoeud itself. Only direct children are searched, and the first
  // CDATA section is returned.
  TNoeudXML n = AXPath.empty() ? ANoeud : SelectionnerNoeud(ANoeud, AXPath);
  if (n.TypeNoeud() != ELEMENT_NODE) return {};
  for (pugi::xml_node c : A::Noeud(n).children())
    if (c.type() == pugi::node_cdata) return A::De(c);
  return {};
}

UString LireValeurNoeud(const TNoeudXML& ANoeud, UStringView AXPath) {
  return SelectionnerNoeud(ANoeud, AXPath).Valeur();
}

UString LireTexteNoeud(const TNoeudXML& ANoeud) {
  if (ANoeud.TypeNoeud() == ATTRIBUTE_NODE) return ANoeud.Valeur();
  // text() takes the first text or CDATA child: "<a>x<b/>y</a>" gives "x". White space is kept by
  // loading, so a line break before a CDATA section is what comes back; LireNoeudCDATA reaches the
  // section itself.
  return LireValeurNoeud(ANoeud, u"text()");
}

UString LireChaineXml(const TNoeudXML& ANoeud, UStringView AXPath, const UString& ADefaut) {
  TNoeudXML n = SelectionnerNoeud(ANoeud, AXPath);
  // The default stands for a missing node only; an element that is present but empty gives an
  // empty string.
  return n.EstNil() ? ADefaut : LireTexteNoeud(n);
}

int32_t LireEntierXml(const TNoeudXML& ANoeud, UStringView AXPath, int32_t ADefaut) {
  TNoeudXML n = SelectionnerNoeud(ANoeud, AXPath);
  int32_t v;
  // Here the default also replaces a text that is not a whole int32, such as "12 " or "abc".
  if (n.EstNil() || !LireEntier(LireTexteNoeud(n), v)) return ADefaut;
  return v;
}

bool LireBooleenXml(const TNoeudXML& ANoeud, UStringView AXPath, bool ADefaut) {
  TNoeudXML n = SelectionnerNoeud(ANoeud, AXPath);
  UString t = n.EstNil() ? UString() : LireTexteNoeud(n);
  if (t.empty()) return ADefaut;
  // Any text but "true", in whatever case, is false, "1" included; the default serves for a
  // missing or empty value.
  return MajusculesLocale(t) == u"TRUE";
}

UString LireAttributXml(const TNoeudXML& AElement, UStringView ANom) {
  return AElement.EstNil() ? UString() : AElement.Attribut(ANom);
}

void AffecterAttributXml(const TNoeudXML& ANoeud, UStringView ANom,
                         const std::optional<UString>& AValeur) {
  // Without a value the attribute is removed, while an empty string sets it to empty. Nodes other
  // than elements are ignored.
  if (ANoeud.TypeNoeud() != ELEMENT_NODE) return;
  TNoeudXML n = ANoeud;
  if (AValeur)
    n.SetAttribut(ANom, *AValeur);
  else
    n.SupprimerAttribut(ANom);
}

void AffecterAttributXml(const TNoeudXML& ANoeud, UStringView ANom, int64_t AValeur) {
  AffecterAttributXml(ANoeud, ANom, std::optional<UString>(U(std::to_string(AValeur))));
}

// Rank from 1 among the preceding siblings of the same type, as in an XPath index. In
// "<a><b/><c/><b/></a>" the last b is 2 when names are compared and 3 otherwise. Nil and
// attributes give 1.
int32_t PositionNoeud(const TNoeudXML& ANoeud, bool AMemeNom) {
  if (ANoeud.EstNil() || ANoeud.TypeNoeud() == ATTRIBUTE_NODE) return 1;
  pugi::xml_node n = A::Noeud(ANoeud);
  int32_t r = 1;
  for (pugi::xml_node p = n.previous_sibling(); p; p = p.previous_sibling())
    if (p.type() == n.type() && (!AMemeNom || std::string_view(p.name()) == n.name())) ++r;
  return r;
}

TNoeudXML AjouterElementXml(const TNoeudXML& AParent, UStringView ATag, UStringView ATexte) {
  TNoeudXML p = AParent;
  TNoeudXML e = p.CreerFils(ELEMENT_NODE, ATag);
  // An empty text creates no text child, so the element stays without content.
  if (!ATexte.empty()) e.CreerFils(TEXT_NODE, ATexte);
  return e;
}

TNoeudXML AjouterElementXmlBooleen(const TNoeudXML& AParent, UStringView ATag, bool AValeur) {
  return AjouterElementXml(AParent, ATag, AValeur ? u"true" : u"false");
}

TNoeudXML AjouterElementXmlEntier(const TNoeudXML& AParent, UStringView ATag, int32_t AValeur) {
  return AjouterElementXml(AParent, ATag, U(std::to_string(AValeur)));
}

TNoeudXML AjouterElementXmlInt64(const TNoeudXML& AParent, UStringView ATag, int64_t AValeur) {
  return AjouterElementXml(AParent, ATag, U(std::to_string(AValeur)));
}

void EnregistrerDocumentXml(const TDocumentXML& ADocument, TStream& AFlux, UStringView AEncodage) {
  UString LEncodage = MajusculesLocale(AEncodage);
  std::string LTexte = SerialiserDocument(A::Doc(ADocument));
  std::string LOctets;
  std::string LMarque;
  if (LEncodage.empty() || LEncodage == u"UTF-8") {
    LMarque = "\xEF\xBB\xBF";
    LOctets = std::move(LTexte);
  } else if (LEncodage == u"UTF-16" || LEncodage == u"UTF-16LE") {
    LMarque = "\xFF\xFE";
    // Each unit is written low byte first, to match the mark: U+00E9 gives E9 then 00.
    for (char16_t c : DepuisUtf8(LTexte)) {
      LOctets += static_cast<char>(c & 0xFF);
      LOctets += static_cast<char>(c >> 8);
    }
  } else {
    // Raised before the first write, so an unknown encoding leaves the stream unchanged.
    throw EXMLDocError(Format(RS_EncodageXMLInconnu, {UString(AEncodage)}));
  }
  // The mark belongs at the very start of a stream; a document written further on goes without
  // one.
  if (AFlux.GetPosition() == 0)
    AFlux.WriteBuffer(LMarque.data(), static_cast<int64_t>(LMarque.size()));
  AFlux.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
}

void EcrireParamRapportErreur(bool AValeur, const TNoeudXML& ANoeud) {
  // An existing element is reused, so writing again changes its attribute instead of adding a
  // second element.
  TNoeudXML n = SelectionnerNoeud(ANoeud, u"TypeParamRapportErreur");
  if (n.EstNil()) {
    TNoeudXML p = ANoeud;
    n = p.CreerFils(ELEMENT_NODE, u"TypeParamRapportErreur");
  }
  n.SetAttribut(u"ActiveAuto", AValeur ? u"True" : u"False");
}

bool LireParamRapportErreur(bool& AValeur, const TNoeudXML& ANoeud) {
  TNoeudXML n = SelectionnerNoeud(ANoeud, u"TypeParamRapportErreur");
  // False means that the element is missing, with AValeur unchanged. An element whose attribute is
  // absent raises instead, since an empty text is neither a boolean nor an integer.
  if (n.EstNil()) return false;
  UString t = n.Attribut(u"ActiveAuto");
  UString m = MajusculesLocale(t);
  int32_t v;
  if (m == u"TRUE") {
    AValeur = true;
  } else if (m == u"FALSE") {
    AValeur = false;
  } else if (LireEntier(t, v)) {
    AValeur = v != 0;
  } else {
    throw EConvertError(Format(RS_BooleenInvalide, {t}));
  }
  return true;
}

// ---- TXMLFormateur ----------------------------------------------------------------------

int32_t TXMLFormateur::Indentation(const TNoeudXML& ADOMNode) {
  pugi::xml_node n = A::Noeud(ADOMNode);
  // Counts the ancestors below the document: the root is at 0 and its children at 1. The walk for
  // an attribute starts from its element, so one is added: an attribute of a child of the root is
  // at 2.
  int32_t d = ADOMNode.TypeNoeud() == ATTRIBUTE_NODE ? 1 : 0;
  for (pugi::xml_node p = n.parent(); p && p.type() != pugi::node_document; p = p.parent()) ++d;
  if (ADOMNode.TypeNoeud() == ATTRIBUTE_NODE && n.type() == pugi::node_document) d = 0;
  return d;
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, const TNoeudXML& ANodeSource,
                                        const TNoeudXML& ANodeBefore) {
  pugi::xml_node S = A::Noeud(ANodeSource);
  if (!S || ANodeSource.TypeNoeud() == ATTRIBUTE_NODE) ErreurOperation("AjouterElement");
  // Refused moves are detected before the layout is touched.
  if (S.root() == A::Noeud(ANodePere).root()) {
    if (ANodeSource == ANodeBefore) ErreurOperation("AjouterElement");
    for (pugi::xml_node p = A::Noeud(ANodePere); p; p = p.parent())
      if (p == S) ErreurOperation("AjouterElement");
  }
  return Inserer(ANodePere, ANodeBefore,
                 [&](pugi::xml_node P, pugi::xml_node B) { return Placer(P, B, S); });
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, const TNoeudXML& ANodeSource,
                                        int32_t APosition) {
  return AjouterElement(ANodePere, ANodeSource, Enfant(ANodePere, APosition));
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, UStringView ATag,
                                        const TNoeudXML& ANodeBefore) {
  std::string LTag = U8(ATag);
  return Inserer(ANodePere, ANodeBefore, [&](pugi::xml_node P, pugi::xml_node B) {
    pugi::xml_node n = Creer(P, B, pugi::node_element);
    if (n && !n.set_name(LTag.c_str())) {
      // The unnamed element is removed and nil returned, which Inserer turns into an exception.
      P.remove_child(n);
      return pugi::xml_node();
    }
    return n;
  });
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, UStringView ATag,
                                        int32_t APosition) {
  return AjouterElement(ANodePere, ATag, Enfant(ANodePere, APosition));
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, UStringView ATag,
                                        UStringView AValeur, const TNoeudXML& ANodeBefore) {
  TNoeudXML e = AjouterElement(ANodePere, ATag, ANodeBefore);
  // Placed without layout, so the text stays against its tags. Unlike AjouterElementXml, an empty
  // value still adds a text node.
  e.CreerFils(TEXT_NODE, AValeur);
  return e;
}

TNoeudXML TXMLFormateur::AjouterElement(const TNoeudXML& ANodePere, UStringView ATag,
                                        UStringView AValeur, int32_t APosition) {
  return AjouterElement(ANodePere, ATag, AValeur, Enfant(ANodePere, APosition));
}

TNoeudXML TXMLFormateur::AjouterCommentaire(const TNoeudXML& ANodePere, UStringView Commentaire,
                                            const TNoeudXML& ANodeBefore) {
  // The comment is placed before it is filled, because the width of a row of stars depends on its
  // depth in the tree.
  TNoeudXML c = Inserer(ANodePere, ANodeBefore, [](pugi::xml_node P, pugi::xml_node B) {
    return Creer(P, B, pugi::node_comment);
  });
  if (Commentaire == u"*")
    c.SetValeur(UString(static_cast<size_t>(LargeurCommentaire(c)), u'*'));
  else
    c.SetValeur(CommentaireEchappe(Commentaire));
  return c;
}

void TXMLFormateur::AjouterCommentaireTitre(const TNoeudXML& ANodePere, UStringView Commentaire,
                                            const TNoeudXML& ANodeBefore) {
  // The comments are each inserted before the same node, so they stand in the order of the calls:
  // stars, title, stars.
  AjouterCommentaire(ANodePere, u"*", ANodeBefore);
  if (!Commentaire.empty()) {
    TNoeudXML c = AjouterCommentaire(ANodePere, u"  " + UString(Commentaire) + u"  ", ANodeBefore);
    UString t = c.Valeur();
    size_t LLargeur = static_cast<size_t>(LargeurCommentaire(c));
    // Pads the title to the width of the star rows: at depth 1, "Abc" with its margins takes 7
    // characters and gets 78 spaces to reach 85. A longer title is not cut.
    if (t.size() < LLargeur) c.SetValeur(t + UString(LLargeur - t.size(), u' '));
  }
  AjouterCommentaire(ANodePere, u"*", ANodeBefore);
}

void TXMLFormateur::AjouterXML(const TNoeudXML& ANodePere, UStringView AContenu) {
  // The wrapper lets the content hold several nodes side by side, or bare text.
  std::string s = "<root>" + U8(AContenu) + "</root>";
  pugi::xml_document d;
  pugi::xml_parse_result r =
      d.load_buffer(s.data(), s.size(), KOptionsFragment, pugi::encoding_utf8);
  if (!r)
    throw EXMLDocError(
        Format(RS_XMLInvalide, {U16(r.description()), static_cast<int64_t>(r.offset)}));
  // The nodes belong to the temporary document, so they are copied and the loop runs over an
  // unchanged tree. They are laid out one by one at this level; what they contain is copied as
  // parsed.
  for (pugi::xml_node c : d.document_element().children())
    AjouterElement(ANodePere, A::De(c), TNoeudXML());
}

void TXMLFormateur::SupprimerElement(const TNoeudXML& ANode) {
  pugi::xml_node N = A::Noeud(ANode);
  // The parent is read first: N no longer exists when the texts are normalised.
  pugi::xml_node P = N.parent();
  if (!N || !P || ANode.TypeNoeud() == ATTRIBUTE_NODE) ErreurOperation("SupprimerElement");
  Supprimer(N);
  NormaliserTextes(P);
}

void TXMLFormateur::MonterElement(const TNoeudXML& ANode, const TNoeudXML& ADest) {
  pugi::xml_node N = A::Noeud(ANode), D = A::Noeud(ADest);
  if (!N || !N.parent() || ANode.TypeNoeud() == ATTRIBUTE_NODE) ErreurOperation("MonterElement");
  // A comment just before the destination belongs to it, so N goes in front of that comment and
  // does not separate the two. A nil destination means the end.
  if (D && !EstCommentaire(D)) {
    pugi::xml_node p = D.previous_sibling();
    if (EstCommentaire(p))
      D = p;
    else if (EstTexte(p) && EstCommentaire(p.previous_sibling()))
      D = p.previous_sibling();
  }
  Deplacer(N, D);
}

void TXMLFormateur::DescendreElement(const TNoeudXML& ANode, const TNoeudXML& ADest) {
  pugi::xml_node N = A::Noeud(ANode), D = A::Noeud(ADest);
  if (!N || !N.parent() || ANode.TypeNoeud() == ATTRIBUTE_NODE) ErreurOperation("DescendreElement");
  // Going after D is turned into going before the next sibling that is not a text; when there is
  // none, D becomes nil and N goes to the end.
  if (D) {
    D = D.next_sibling();
    while (EstTexte(D)) D = D.next_sibling();
  }
  Deplacer(N, D);
}

bool TXMLFormateur::TrierNoeudsFils(const TNoeudXML& ANodePere, UStringView AAttribut) {
  pugi::xml_node P = A::Noeud(ANodePere);
  if (!P) return false;
  const std::string LAttribut = U8(AAttribut);
  bool LDeplace = false;
  // Every move puts one more element in order: at most one move per element
  // and per pass; the bound only guards against a tree changed meanwhile.
  int64_t LReste = int64_t(ANodePere.NombreFils()) * ANodePere.NombreFils() + 1;
  for (bool LEncore = true; LEncore && LReste > 0; --LReste) {
    LEncore = false;
    // Each pass rebuilds the sorted list of the values met so far. For b, a, c, the first pass
    // finds a after b and moves it in front; the second meets a, b, c, moves nothing and ends the
    // loop.
    std::vector<std::pair<UString, pugi::xml_node>> LListe;
    for (pugi::xml_node c = P.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      UString v = U16(c.attribute(LAttribut.c_str()).value());
      size_t i = 0;
      bool LPresent = false;
      while (i < LListe.size()) {
        int r = ComparerSelonLocale(LListe[i].first, v, NORM_IGNORECASE);
        if (r == 0) LPresent = true;
        if (r >= 0) break;
        ++i;
      }
      // A value already met, case ignored, is not listed and its element does not move by itself:
      // a, b, A stays as it is.
      if (LPresent) continue;
      LListe.insert(LListe.begin() + static_cast<std::ptrdiff_t>(i), {v, c});
      if (i + 1 < LListe.size()) {
        // The insertion pushed the next greater value to i + 1; its element is the destination. An
        // attached comment travels with the moved element. The tree has changed under the loop, so
        // the pass stops and starts again.
        MonterElement(A::De(c), A::De(LListe[i + 1].second));
        LDeplace = LEncore = true;
        break;
      }
    }
  }
  return LDeplace;
}

}  // namespace tessaron
