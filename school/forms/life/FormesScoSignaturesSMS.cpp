// Stored forms of signatures, sent text messages and text-message
// templates; the initial signatures and templates.
#include <string>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoRencontresSanctions.h"
#include "school/forms/people/FormesScoRencontresSanctionsOutils.h"
#include "school/interfaces/life/ServiceSco_SMSType.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/model/life/TableSco_SMSType.h"

namespace tessaron {

// Converts sent text messages, whose recipient and target are looked up in a table chosen by their
// kind, and supplies the initial templates and signatures. Template creation goes through one
// search-or-create method that recognises a template first by its origin, then by recipient kind,
// label and products. Which templates are offered depends on a shared product setting, so that
// must be set before the creator runs. Templates read in the older form also get an action, run
// after reading, that renames labels clashing with the predefined ones.
TS_RESOURCESTRING(RS_RencSanc_ValeurHorsLimitesSMS, u"Valeur hors limites");
TS_RESOURCESTRING(RS_RencSanc_PasUnEnumere, u"AValeur doit être un énuméré ou un ensemble");
TS_RESOURCESTRING(RS_RencSanc_Signature1, u"Signature 1");
TS_RESOURCESTRING(RS_RencSanc_Signature2, u"Signature 2");
TS_RESOURCESTRING(RS_RencSanc_CivNomProf, u"CivNomProf.");
TS_RESOURCESTRING(RS_RencSanc_BonneRentree, u"Je vous souhaite une bonne rentrée !");

// --- SMSENVOYE.

void TNetSMSEnvoyeCP::AfterConstruction() {
  // The template table is looked up once here, after the inherited set-up, and reused by both
  // conversions below.
  TFormeCommunication::AfterConstruction();
  if (GetBase()) FTableSMSType = GetBase()->GetTableDeClasse(TXiSMSTypeCP::ClasseStatique());
}

// The recipient and target come first, then the inherited conversion, then the template.
// LireReferencesSco can run this early because it takes the kinds from the stored record s, not
// from m, which isn't converted yet.
void TNetSMSEnvoyeCP::ConvertirDepuisNet(const TypeNetSMSEnvoyeCP& s, TypeSMSEnvoyeCP& m,
                                         IPtr<IErreur>& e, int32_t AMode) {
  LireReferencesSco(s, m, e);
  TFormeCommunication::ConvertirDepuisNet(s, m, e, AMode);
  m.NumeroSMSType = TraduireIdentEnNumero(FTableSMSType, s.IdentSMSType, false, GetTable(), e);
}

// Same order as for reading; here the kinds come from m, the source of the conversion.
void TNetSMSEnvoyeCP::ConvertirVersNet(const TypeSMSEnvoyeCP& m, TypeNetSMSEnvoyeCP& s,
                                       IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) {
  EcrireReferencesSco(m, s, e);
  TFormeCommunication::ConvertirVersNet(m, s, e, ANumero, AMode);
  s.IdentSMSType = TraduireNumeroEnIdent(FTableSMSType, m.NumeroSMSType, false, GetTable(), e);
}

namespace {

// The table of the individuals of the kind in the low byte of AGenre: a
// teacher, responsible, pupil, staff member, tutor or inspector; none for
// any other kind.
TXiClientServeur_* TableIndividuSMS(TBaseXi* ABase, int32_t AGenre) {
  // Only the low byte is the kind: 0x0103 is looked up as 3. The cast also makes the value
  // non-negative, so checking the upper bound is enough.
  const int64_t g = static_cast<uint8_t>(AGenre);
  if (g > GI_IPR) return nullptr;
  return TableDeGenre(ABase, InfoType<TypeGenreIndividu>(), g);
}

}  // namespace

// The recipient and the target have separate kinds, so each may point to a different table. When a
// kind has no table, the number in m is left as it was, not reset to 0.
void TNetSMSEnvoye::LireReferencesSco(const TypeNetSMSEnvoyeCP& s, TypeSMSEnvoyeCP& m,
                                      IPtr<IErreur>& e) {
  if (TXiClientServeur_* t = TableIndividuSMS(GetBase(), s._GenreDestinataire))
    m.NumeroDestinataire = TraduireIdentEnNumero(t, s.IdentDestinataire, false, GetTable(), e);
  if (TXiClientServeur_* t = TableIndividuSMS(GetBase(), s._GenreCible))
    m.NumeroCible = TraduireIdentEnNumero(t, s.IdentCible, false, GetTable(), e);
}

// Mirrors the reading: a kind without a table leaves the identifier in s untouched.
void TNetSMSEnvoye::EcrireReferencesSco(const TypeSMSEnvoyeCP& m, TypeNetSMSEnvoyeCP& s,
                                        IPtr<IErreur>& e) {
  if (TXiClientServeur_* t = TableIndividuSMS(GetBase(), m._GenreDestinataire))
    s.IdentDestinataire = TraduireNumeroEnIdent(t, m.NumeroDestinataire, false, GetTable(), e);
  if (TXiClientServeur_* t = TableIndividuSMS(GetBase(), m._GenreCible))
    s.IdentCible = TraduireNumeroEnIdent(t, m.NumeroCible, false, GetTable(), e);
}

// --- SMSTYPE.

int32_t EnumereEnCardinal(const TInfoType* AType, int64_t AOrdinal) {
  // The null test must come first, as the next checks read the type's fields. Anything but an
  // enumeration throws.
  if (!AType || AType->Genre != tkEnumeration)
    throw EConvertError(Charger(RS_RencSanc_PasUnEnumere));
  // Both bounds are allowed values; anything outside throws and is not clamped.
  if (AOrdinal < AType->Min || AOrdinal > AType->Max)
    throw ERangeError(Charger(RS_RencSanc_ValeurHorsLimitesSMS));
  return static_cast<int32_t>(AOrdinal);
}

int32_t OrigineCreationSMSTypeEnCardinal(TypeOrigineCreationSMSType AValeur) {
  return EnumereEnCardinal(InfoType<TypeOrigineCreationSMSType>(), static_cast<int64_t>(AValeur));
}

namespace {

// A to Z to lower case, nothing else.
UString MinusculesAZSMS(UString s) {
  // "SMS Retenue" becomes "sms retenue", while an accented capital stays as it is.
  for (char16_t& c : s)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return s;
}

}  // namespace

// Renames a template whose whole label equals a listed one, ignoring the case of A to Z. A
// template that can't be read is skipped without an error.
void TActionRennomageLibelleIdemInitiaux::Executer(uint32_t ANumero, IPtr<IErreur>&) {
  static const char16_t* const KLibelles[] = {u"SMS retard cours",  u"SMS Retenue",
                                              u"SMS TIG",           u"SMS Exlusion",
                                              u"SMS absence repas", u"SMS absence internat"};
  TXiSMSType* t = FBaseXiSco->XiSMSType();
  TypeSMSTypeCP r;
  if (!t || !t->Lire(ANumero, r)) return;
  const UString LLibelle = MinusculesAZSMS(r.Libelle);
  for (const char16_t* l : KLibelles)
    if (LLibelle == MinusculesAZSMS(l)) {
      // "sms tig" becomes "sms tig (2)". The new label no longer equals a listed one, so running
      // the action again changes nothing.
      r.Libelle += u" (2)";
      t->Modifier(ANumero, r);
      return;
    }
}

TypeProduitCorvalis& TGestionnaireArticlesInitiauxSMSType::ProduitApplication() {
  // One value shared by all managers and returned by reference, so a caller changes it by
  // assigning to the result. Until then it is PCV_KIV, for which CreerArticlesInitiaux adds no
  // template.
  static TypeProduitCorvalis p = PCV_KIV;
  return p;
}

// The order is part of the contract: the greeting must stay last, since CreerArticlesInitiaux
// skips the last entry and CompleterTableVide takes only that one. The texts are loaded on the
// first call and then kept.
const std::vector<TSMSTypeInitial>& SMSTypesInitiaux() {
  static const std::vector<TSMSTypeInitial> v = [] {
    const TypeProduitsMessage LMalvero{PCV_MALVERO};
    const UString CRLF = u"\r\n";
    // The table unit's thirteen, then the timetable product's greeting.
    std::vector<TSMSTypeInitial> r;
    for (const TSMSTypePredefini& m : SMSTypesPredefinis(PCV_MALVERO))
      r.push_back(
          {m.Origine, m.Destinataire, m.Categorie, m.Libelle, m.Texte, LMalvero, m.Options});
    r.push_back(
        {OCSMST_Expl_ProfBonneRentree,
         GI_Professeur,
         CM_Divers,
         u"Bonne rentrée",
         u"«" + Charger(RS_RencSanc_CivNomProf) + u"»" + CRLF + Charger(RS_RencSanc_BonneRentree),
         TypeProduitsMessage{PCV_KIV},
         {OVM_VS}});
    return r;
  }();
  return v;
}

namespace {

// The first template with that recipient kind, label and products (0: none).
uint32_t ChercherSMSType(TXiSMSType* t, int32_t AGenre, const UString& ALibelle,
                         const TypeProduitsMessage& AProduits) {
  // Labels are compared exactly, case included, and unreadable records are passed over.
  TypeSMSTypeCP r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && r._GenreDestinataire == AGenre && r.Libelle == ALibelle &&
        r.ProduitsUtilisateurs == AProduits)
      return n;
  }
  return 0;
}

// The origin identifies a predefined template even after its label has been changed.
uint32_t ChercherSMSTypeParOrigine(TXiSMSType* t, int32_t AOrigine) {
  TypeSMSTypeCP r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && r._OrigineCreation == AOrigine) return n;
  }
  return 0;
}

}  // namespace

// Returns the number of the predefined template, or 0. One with the right origin is reused and
// relabelled if needed; failing that, a template with the same kind, label and products is
// adopted; failing that, one is created. With ARechercheSeule nothing is modified.
uint32_t TGestionnaireArticlesInitiauxSMSType::TrouverOuCreerSMSType(
    bool ARechercheSeule, TypeOrigineCreationSMSType AOrigineCreation,
    TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie, const UString& ALibelle,
    const UString& ATexte, TypeProduitsMessage AProduitsUtilisateurs,
    TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  TXiSMSType* t = FBaseXiSco->XiSMSType();
  if (!t) return 0;
  const int32_t LOrigine = OrigineCreationSMSTypeEnCardinal(AOrigineCreation);
  const int32_t LGenre = EnumereEnCardinal(InfoType<TypeGenreIndividu>(), AGenreDestinataire);
  IPtr<IServiceSMSType> s = ServiceRecense<IServiceSMSType>(FBaseXiSco);
  if (const uint32_t n = ChercherSMSTypeParOrigine(t, LOrigine)) {
    TypeSMSTypeCP r;
    t->Lire(n, r);
    if (ARechercheSeule || r.Libelle == ALibelle || !s) return n;
    // Another template already bears the wanted label. It can't be n itself, whose label was just
    // found to differ.
    if (const uint32_t LHomonyme = ChercherSMSType(t, LGenre, ALibelle, AProduitsUtilisateurs)) {
      // Tries suffixes from 1 until one is free: if "X_1" is taken, the other template becomes
      // "X_2".
      for (int32_t k = 1;; ++k) {
        const UString LCandidat = ALibelle + u"_" + DepuisUtf8(std::to_string(k));
        if (!ChercherSMSType(t, LGenre, LCandidat, AProduitsUtilisateurs)) {
          s->ModifierLibelle(LHomonyme, LCandidat);
          break;
        }
      }
    }
    // Done after the other template has moved aside, so that the two don't share the label at any
    // moment.
    s->ModifierLibelle(n, ALibelle);
    return n;
  }
  const uint32_t LUtilisateur = ChercherSMSType(t, LGenre, ALibelle, AProduitsUtilisateurs);
  if (ARechercheSeule) return LUtilisateur;
  if (!s) return 0;
  if (LUtilisateur != 0) {
    // Adoption changes only the origin and keeps the template's own text. The next call will then
    // find it by origin.
    s->ModifierOrigineCreation(LUtilisateur, LOrigine);
    return LUtilisateur;
  }
  uint32_t LCree = 0;
  try {
    s->Creer(AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte,
             AProduitsUtilisateurs, AOptionsVisibilite, LCree);
  } catch (...) {
    // A failed creation is traced and reported as 0, so the caller can go on with the next
    // template.
    TracerEchecArticleInitial(t, LOrigine, MessageDe(std::current_exception(), u"?"));
    return 0;
  }
  return LCree;
}

// Rebuilds the table's list of predefined templates, finding or creating each one for the single
// product that uses them.
void TGestionnaireArticlesInitiauxSMSType::CreerArticlesInitiaux(bool ARechercheSeule) {
  TXiSMSType* t = FBaseXiSco->XiSMSType();
  if (!t) return;
  // Cleared before the product test, so a repeated call can't pile up entries and another product
  // ends with an empty list.
  t->ViderPredefinis();
  if (ProduitApplication() != PCV_MALVERO) return;
  const auto& LModeles = SMSTypesInitiaux();
  // Stops one short of the end to leave out the greeting: with 14 entries, i runs from 0 to 12.
  // Writing i + 1 also avoids wrapping below zero on an empty list.
  for (size_t i = 0; i + 1 < LModeles.size(); ++i) {
    const TSMSTypeInitial& m = LModeles[i];
    const uint32_t n =
        TrouverOuCreerSMSType(ARechercheSeule, m.Origine, m.Destinataire, m.Categorie, m.Libelle,
                              m.Texte, m.Produits, m.Visibilite);
    // A number of 0 means not found or not created, and such a template is not listed.
    if (n != 0 && t->ArticleExiste(n)) t->AjouterPredefini(n);
  }
}

void TGestionnaireArticlesInitiauxSMSType::CompleterTableVide(int32_t ANbArticlesAvant) {
  // The greeting is added only to a table that was empty beforehand, and for these two products
  // alone.
  if (ANbArticlesAvant != 0 ||
      (ProduitApplication() != PCV_KIV && ProduitApplication() != PCV_MALVERO))
    return;
  const TSMSTypeInitial& m = SMSTypesInitiaux().back();
  TrouverOuCreerSMSType(false, m.Origine, m.Destinataire, m.Categorie, m.Libelle, m.Texte,
                        m.Produits, m.Visibilite);
}

// --- SIGNATURE.

namespace {

// Brings the signature table up to two records, creating default ones as needed. A table that
// already has two or more is left alone, whatever their labels.
class TGestionnaireArticlesInitiauxSignature : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool) override {
    TXiSignature* t = FBaseXiSco->XiSignature();
    if (!t || t->NbArticles() >= 2) return;
    const UString L1 = Charger(RS_RencSanc_Signature1), L2 = Charger(RS_RencSanc_Signature2);
    if (t->NbArticles() == 0) {
      Creer(t, L1);
      Creer(t, L2);
      return;
    }
    // Exactly one signature exists at this point, so one is added. If it is "Signature 1", the
    // second label is used; if it bears another label, "Signature 1" is created.
    const bool LAvec1 = t->ChercherParLibelle(L1) != 0;
    if (!LAvec1)
      Creer(t, L1);
    else if (t->ChercherParLibelle(L2) == 0)
      Creer(t, L2);
  }

 private:
  // Catches any failure and traces it, so a failed first signature doesn't prevent the second from
  // being tried.
  void Creer(TXiSignature* t, const UString& ALibelle) {
    try {
      uint32_t n = 0;
      if (IPtr<IServiceSignature> s = ServiceRecense<IServiceSignature>(FBaseXiSco))
        s->Creer(ALibelle, {}, n);
    } catch (...) {
      TracerEchecArticleInitial(t, 0, MessageDe(std::current_exception(), u"?"));
    }
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationSignature() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SIGNATURE", &TXiSignature::ClasseStatique(),
                      &ConstruireForme<TNetSignature>, DepuisTousProduitsRS(KVersionRencSanc22));
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxSignature>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationSMSEnvoye() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"SMSENVOYE", &TXiSMSEnvoye::ClasseStatique(), &ConstruireForme<TNetSMSEnvoye>,
                    DepuisProduits(KVersionRencSanc20, TypeVersion(), TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationSMSType() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"SMSTYPE", &TXiSMSType::ClasseStatique(), &ConstruireForme<TNetSMSType>,
                      DepuisProduits(KVersionRencSanc20, TypeVersion(), TypeVersion()));
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetSMSTypeScoAvant23_0_0>}};
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxSMSType>(b);
    };
    // The relabelling runs only on templates of the older form.
    r.ActionsPostLecture = [](TNetXi& f) {
      // The cast picks out the older form; for any other form, or one without a base, no action is
      // added.
      auto* a = dynamic_cast<TNetSMSTypeScoAvant23_0_0*>(&f);
      if (!a || !f.GetBase()) return;
      auto LAction = std::make_unique<TActionRennomageLibelleIdemInitiaux>(f.GetBase());
      // The form gets a plain pointer, taken before the move below empties LAction. Ownership goes
      // to the list of actions run after reading, so the pointer must not be used once that action
      // is destroyed.
      a->SetAction(LAction.get());
      f.AjouterActionPostLecture(std::move(LAction));
    };
    return r;
  }();
  return d;
}

}  // namespace tessaron
