/*
 * Pairs identifier strings with text templates, as constants without logic: `Vexo::CError` for
 * failures, `Vexo::CMessage` for wording that is shown or built into other text. `%0` and `%1`
 * mark the places of arguments, so the order in which a caller passes them matters. For damaged
 * files, `CByteSource` keeps one of these errors and passes the file's path along when it fails.
 * The identifier string repeats the constant's name by hand, and nothing here checks that the two
 * agree.
 */
#pragma once

// The engine's errors and messages, each with its English text. Hosts tell errors apart by the identifier,
// so identifiers never change; texts may.

#include "vexo/Errors.h"

namespace Morphology {

// Files.
inline constexpr Vexo::CError ERR_LC_INVALID_DICTIONARY_FILE{
    u"ERR_LC_INVALID_DICTIONARY_FILE", u"The dictionary file \"%0\" is damaged or is not a dictionary."};
// Kept apart from `ERR_LC_INVALID_DICTIONARY_FILE`, so that a host can tell an outdated file from
// a damaged one.
inline constexpr Vexo::CError ERR_LC_NOT_SUPPORTED_LEGACY_DICTIONARY_FILE{
    u"ERR_LC_NOT_SUPPORTED_LEGACY_DICTIONARY_FILE",
    u"The dictionary file \"%0\" has an old format that cannot be opened directly."};
// Here `%0` names what the dictionary is for, not a file. The path that `CByteSource::Fail` passes
// would not suit this text.
inline constexpr Vexo::CError ERR_LC_NO_STANDARD_DICTIONARY{u"ERR_LC_NO_STANDARD_DICTIONARY",
                                                            u"No dictionary is installed for %0."};
// Covers both damage and a version mismatch, so the identifier alone does not tell a host which of
// the two occurred.
inline constexpr Vexo::CError ERR_LC_INVALID_MODEL_FILE{
    u"ERR_LC_INVALID_MODEL_FILE", u"The language model in \"%0\" is damaged or has another version."};
inline constexpr Vexo::CError ERR_LC_INVALID_MODEL_LANGUAGE{
    u"ERR_LC_INVALID_MODEL_LANGUAGE", u"The language model belongs to another language."};
// Concerns a dictionary and a model that do not match, whereas `ERR_LC_INVALID_MODEL_LANGUAGE`
// concerns a model and a language.
inline constexpr Vexo::CError ERR_LC_MODEL_DICTIONARY_CONFLICT{
    u"ERR_LC_MODEL_DICTIONARY_CONFLICT", u"The dictionary was built for another language model."};
// The text has no `%0`, so a path passed with this error has no place in it.
inline constexpr Vexo::CError ERR_LC_WRONG_PROFILE_INI_FORMAT{u"ERR_LC_WRONG_PROFILE_INI_FORMAT",
                                                              u"The suggestion profile is malformed."};

// Grammar values.
inline constexpr Vexo::CError ERR_LC_BAD_VALUE_OF_CATEGORY{
    u"ERR_LC_BAD_VALUE_OF_CATEGORY", u"The language has no grammar value named \"%0\"."};
// The category itself is known here, but it does not fit the word's part of speech and type. A
// name that is not known at all is `ERR_LC_UNKNOWN_CATEGORY`.
inline constexpr Vexo::CError ERR_LC_INCOMPATIBLE_CATEGORY{
    u"ERR_LC_INCOMPATIBLE_CATEGORY",
    u"The grammar category \"%0\" does not apply to this part of speech and type."};
inline constexpr Vexo::CError ERR_LC_OLD_FORMAT_NOT_SUPPORTED{
    u"ERR_LC_OLD_FORMAT_NOT_SUPPORTED",
    u"The grammar value is written in an old syntax that is not supported."};
inline constexpr Vexo::CError ERR_LC_REPEATED_GRAMMAR_CATEGORY{
    u"ERR_LC_REPEATED_GRAMMAR_CATEGORY", u"The grammar category \"%0\" is given more than once."};
inline constexpr Vexo::CError ERR_LC_AMBIGUOUS_GRAMMAR_VALUE{u"ERR_LC_AMBIGUOUS_GRAMMAR_VALUE",
                                                             u"The grammar value is ambiguous."};
// The counterpart of `ERR_LC_BAD_VALUE_OF_CATEGORY`: here `%0` is the name of a category, there
// the name of a value.
inline constexpr Vexo::CError ERR_LC_UNKNOWN_CATEGORY{u"ERR_LC_UNKNOWN_CATEGORY",
                                                      u"The language has no grammar category named \"%0\"."};

// Paradigms and their rules.
inline constexpr Vexo::CError ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS{
    u"ERR_LC_STEM_BEGINS_WITH_ARABIC_VOWELS",
    u"The paradigm \"%0\" made the stem \"%1\", which begins with a vowel mark."};
// Pairing goes by position, so lists of three and two strings would leave the third string without
// a partner.
inline constexpr Vexo::CError ERR_LC_DIFFERENT_STRING_LISTS{u"ERR_LC_DIFFERENT_STRING_LISTS",
                                                            u"A rule pairs two lists of different lengths."};
// Jamo are the letters that make up a Hangul syllable: U+AC00 decomposes into two of them, U+D55C
// into three.
inline constexpr Vexo::CError ERR_LC_BAD_LETTER_IN_KOREAN{u"ERR_LC_BAD_LETTER_IN_KOREAN",
                                                          u"The text \"%0\" cannot be decomposed into jamo."};
// `%0` takes a description of the failure, not just a word.
// `MSG_LC_GOPERATOR_APPLY_ERROR_PARAMETERS` has the wording that fits there.
inline constexpr Vexo::CError ERR_LC_GOPERATOR_APPLY_ERROR{u"ERR_LC_GOPERATOR_APPLY_ERROR",
                                                           u"A rule cannot be applied: %0."};
inline constexpr Vexo::CError ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR{
    u"ERR_LC_GOPERATOR_REVERSE_APPLY_ERROR", u"A rule cannot be applied in reverse: %0."};
// Concerns the result of the last operator. `ERR_LC_UNEXPECTED_LAST_GOPERATOR` concerns the kind
// of operator that stands last.
inline constexpr Vexo::CError ERR_LC_LAST_GOPERATOR_RETURN_VALUE{
    u"ERR_LC_LAST_GOPERATOR_RETURN_VALUE", u"The last operator of a rule does not give a word."};
inline constexpr Vexo::CError ERR_LC_LAST_REVERSE_GOPERATOR_RETURN_VALUE{
    u"ERR_LC_LAST_REVERSE_GOPERATOR_RETURN_VALUE",
    u"The last operator of a reverse rule does not give a word."};
inline constexpr Vexo::CError ERR_LC_UNEXPECTED_LAST_GOPERATOR{
    u"ERR_LC_UNEXPECTED_LAST_GOPERATOR", u"A rule ends with an operator that cannot end it."};
inline constexpr Vexo::CError ERR_LC_IF_UNEXPECTED{
    u"ERR_LC_IF_UNEXPECTED", u"A rule has a conditional operator where none may stand."};
// The conditional is left open here, while `ERR_LC_IF_UNEXPECTED` is about one that stands in the
// wrong place.
inline constexpr Vexo::CError ERR_LC_IF_WITHOUT_ENDIF{u"ERR_LC_IF_WITHOUT_ENDIF",
                                                      u"A rule has an If without its EndIf."};
// Speaks of a whole paradigm, where the operator errors speak of a single rule. The text names
// neither the paradigm nor the word.
inline constexpr Vexo::CError ERR_LC_CANT_APPLY_GPARADIGM{u"ERR_LC_CANT_APPLY_GPARADIGM",
                                                          u"The paradigm cannot be applied to the word."};
inline constexpr Vexo::CError ERR_LC_PARADIGM_HAS_TOO_MANY_PRIMARY_STEM_HYPOTHESES{
    u"ERR_LC_PARADIGM_HAS_TOO_MANY_PRIMARY_STEM_HYPOTHESES",
    u"The paradigm gives too many candidate lemmas for a stem."};
inline constexpr Vexo::CError ERR_LC_TOO_LONG_CASE_MASK{u"ERR_LC_TOO_LONG_CASE_MASK",
                                                        u"The letter-case pattern of the word is too long."};

// User dictionaries.
inline constexpr Vexo::CError ERR_LC_ONLY_FOR_USER_DICTIONARIES{
    u"ERR_LC_ONLY_FOR_USER_DICTIONARIES", u"This operation works on user dictionaries only."};
inline constexpr Vexo::CError ERR_LC_CANT_EXPORT_USER_LANGUAGE_TO_SOURCE{
    u"ERR_LC_CANT_EXPORT_USER_LANGUAGE_TO_SOURCE",
    u"A language without a model cannot be exported as dictionary source."};
// Validity is relative to the language, so a file that suits one language can raise this for
// another.
inline constexpr Vexo::CError ERR_LC_PMD_NOT_VALID{
    u"ERR_LC_PMD_NOT_VALID", u"The file is not a valid portable morphological dictionary for this language."};
inline constexpr Vexo::CError ERR_LC_INVALID_EXT_DICTIONARY_FILE{u"ERR_LC_INVALID_EXT_DICTIONARY_FILE",
                                                                 u"The user dictionary \"%0\" is damaged."};
// `%0` names one dictionary of the pair; the text does not name its companion.
inline constexpr Vexo::CError ERR_LC_INVALID_DICTIONARIES_PAIR{
    u"ERR_LC_INVALID_DICTIONARIES_PAIR", u"The dictionary \"%0\" and its companion do not belong together."};
// Reports a partial failure: the text speaks of some words, without listing them.
inline constexpr Vexo::CError ERR_LC_ERRORS_DURING_IMPORT{u"ERR_LC_ERRORS_DURING_IMPORT",
                                                          u"Some words could not be imported."};

// Recognition.
inline constexpr Vexo::CError ERR_LC_CANT_CREATE_MACHINE{
    u"ERR_LC_CANT_CREATE_MACHINE",
    u"The dictionaries of this language cannot be offered as such a state machine."};
// No trigrams in the file is a different failure from damaged ones, which are
// `ERR_LC_INVALID_TRIGRAM_FILE`, so a host can treat the two differently.
inline constexpr Vexo::CError ERR_LC_NO_TRIGRAMS{u"ERR_LC_NO_TRIGRAMS",
                                                 u"The file \"%0\" holds no letter trigrams."};
inline constexpr Vexo::CError ERR_LC_INVALID_TRIGRAM_FILE{u"ERR_LC_INVALID_TRIGRAM_FILE",
                                                          u"The letter trigrams in \"%0\" are damaged."};
// Depends on the language and not on a file, hence no `%0`.
inline constexpr Vexo::CError ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED{
    u"ERR_LC_LANGUAGE_TRIGRAMS_NOT_SUPPORTED", u"Letter trigrams are not supported for this language."};

// Rules.
inline constexpr Vexo::CMessage MSG_LC_GOPERATOR_APPLY_ERROR_PARAMETERS{
    u"MSG_LC_GOPERATOR_APPLY_ERROR_PARAMETERS", u"\"%0\" fails at the operator %1"};

// The paradigm builder's dialogue.
inline constexpr Vexo::CMessage MSG_LC_SELECT_CASE_TYPE{u"MSG_LC_SELECT_CASE_TYPE",
                                                        u"How is the word normally written?"};
// A statement, not a question: like the texts for the part of speech and the dictionary form, it
// restates a value through `%0`.
inline constexpr Vexo::CMessage MSG_LC_ADDED_WORD{u"MSG_LC_ADDED_WORD", u"Word: %0"};
inline constexpr Vexo::CMessage MSG_LC_SELECT_PART_OF_SPEECH{u"MSG_LC_SELECT_PART_OF_SPEECH",
                                                             u"Which part of speech is it?"};
inline constexpr Vexo::CMessage MSG_LC_NOUN{u"MSG_LC_NOUN", u"Noun"};
inline constexpr Vexo::CMessage MSG_LC_VERB{u"MSG_LC_VERB", u"Verb"};
inline constexpr Vexo::CMessage MSG_LC_ADJECTIVE{u"MSG_LC_ADJECTIVE", u"Adjective"};
inline constexpr Vexo::CMessage MSG_LC_ADVERB{u"MSG_LC_ADVERB", u"Adverb"};
// Worded as an answer beside the parts of speech, though it describes how a word behaves and not
// what part of speech it is.
inline constexpr Vexo::CMessage MSG_LC_INFLEXIBLE{u"MSG_LC_INFLEXIBLE", u"A word that never changes"};
inline constexpr Vexo::CMessage MSG_LC_PART_OF_SPEECH{u"MSG_LC_PART_OF_SPEECH", u"Part of speech: %0"};
inline constexpr Vexo::CMessage MSG_LC_IS_PRIMARY_FORM_CORRECT{u"MSG_LC_IS_PRIMARY_FORM_CORRECT",
                                                               u"Is %0 its dictionary form?"};
// Asks for a choice among several forms, whereas `MSG_LC_IS_PRIMARY_FORM_CORRECT` puts a single
// form up for a yes or no.
inline constexpr Vexo::CMessage MSG_LC_SELECT_PRIMARY_FORM{u"MSG_LC_SELECT_PRIMARY_FORM",
                                                           u"Which is its dictionary form?"};
inline constexpr Vexo::CMessage MSG_LC_PRIMARY_FORM{u"MSG_LC_PRIMARY_FORM", u"Dictionary form: %0"};
inline constexpr Vexo::CMessage MSG_LC_YES{u"MSG_LC_YES", u"Yes"};
inline constexpr Vexo::CMessage MSG_LC_NO{u"MSG_LC_NO", u"No"};
// Despite the name, the text asks for a choice among descriptions, so yes and no would not answer
// it.
inline constexpr Vexo::CMessage MSG_LC_IS_VALID_GRAMMAR_CATEGORY{u"MSG_LC_IS_VALID_GRAMMAR_CATEGORY",
                                                                 u"Which of these describes the word?"};
inline constexpr Vexo::CMessage MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE{
    u"MSG_LC_SELECT_FORM_WITH_GRAMMAR_ATTRIBUTE", u"Choose the correct form: %0"};
// Only the colon is fixed text, so the caller's argument order alone decides what stands on each
// side.
inline constexpr Vexo::CMessage MSG_LC_FORM_WITH_GRAMMAR_ATTRIBUTES{u"MSG_LC_FORM_WITH_GRAMMAR_ATTRIBUTES",
                                                                    u"%0: %1"};
// Worded as an answer for a word that lacks the form in question.
inline constexpr Vexo::CMessage MSG_LC_NO_SUCH_FORM{u"MSG_LC_NO_SUCH_FORM", u"There is no such form"};
inline constexpr Vexo::CMessage MSG_LC_IS_PARADIGM_CORRECT{u"MSG_LC_IS_PARADIGM_CORRECT",
                                                           u"Are these forms correct?"};
// A statement that needs no answer. The two texts after it are worded as ways to go on.
inline constexpr Vexo::CMessage MSG_LC_CANT_BUILD_PARADIGM{u"MSG_LC_CANT_BUILD_PARADIGM",
                                                           u"No paradigm fits this word."};
inline constexpr Vexo::CMessage MSG_LC_ADD_AS_INFLEXIBLE{u"MSG_LC_ADD_AS_INFLEXIBLE",
                                                         u"Add it as a word that never changes"};
inline constexpr Vexo::CMessage MSG_LC_BEGIN_PARADIGM_BUILDING{u"MSG_LC_BEGIN_PARADIGM_BUILDING",
                                                               u"Start again"};
inline constexpr Vexo::CMessage MSG_LC_DUPLICATED_PARADIGM{u"MSG_LC_DUPLICATED_PARADIGM",
                                                           u"The dictionary already has this word."};

} // namespace Morphology
